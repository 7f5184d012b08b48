import QtQuick
import Kelmo

// The shop: a big cream card that springs in over the board, four chunky tabs with their own
// pictures along its top (upgrades, energy, gems, looks), the spawn-level tip over the upgrade list,
// and one scrolling list of rows per tab. Hidden through its canvas group, it keeps its rows between
// openings. Its toggle shows and hides it; `popup` is the shop component.
Item {
  id: root
  objectName: "Shop Popup"
  property alias popup: popup
  property alias toggle: toggle
  // The gem tab's 'new' badge, which the board shows while a free product is ready.
  readonly property alias gemShopTabNewImage: gemTab.badgeItem
  anchors.fill: parent

  CanvasGroup { id: shopGroup; alpha: 0; blocksRaycasts: false }
  GameObjectToggle { id: toggle; canvasGroup: shopGroup }
  ShopPopup {
    id: popup
    canvasGroup: shopGroup
    gameObjectToggle: toggle
    shopProductTipEntry: tip
    shopProductEntryTemplate: rowTemplate
    itemShopScrollView: itemList.view
    itemShopProductEntryParent: itemList.rows
    riceShopScrollView: riceList.view
    riceShopProductEntryParent: riceList.rows
    gemShopScrollView: gemList.view
    gemShopProductEntryParent: gemList.rows
    skinShopScrollView: skinList.view
    skinShopProductEntryParent: skinList.rows
    scrollViewCanvasGroupList: [itemList.listGroup, riceList.listGroup, gemList.listGroup, skinList.listGroup]
    onBigPopupAppear: springIn.restart()
  }
  Component { id: rowTemplate; ShopProductEntryView {} }

  // The board stays visible but out of reach behind the shop; the shade reaches past the canvas to
  // the window's edges.
  Rectangle {
    anchors.fill: parent
    anchors.margins: -2000
    color: Theme.scrim
  }
  MouseArea {
    anchors.fill: parent
    onWheel: (wheel) => wheel.accepted = true
  }

  Item {
    id: contents
    objectName: "Shop Contents"
    width: 516
    y: 92
    height: parent.height - y - 34
    anchors.horizontalCenter: parent.horizontalCenter

    // The four tabs stand on the card's top edge.
    Row {
      id: tabs
      z: 1
      x: 12
      spacing: 6
      height: 76
      ShopTab { objectName: "Item Shop Tab"; tabIndex: 0; shownTab: popup.lastTabIndex; icon: "Sprites/Icons/shop_maxSpawnCount"; labelStrRef: "$상점 탭 강화$"; onClicked: popup.OpenItemShopTab() }
      ShopTab { objectName: "Rice Shop Tab"; tabIndex: 1; shownTab: popup.lastTabIndex; icon: "Sprites/Icons/rice_small"; labelStrRef: "$상점 탭 에너지$"; onClicked: popup.OpenRiceShopTab() }
      ShopTab { id: gemTab; objectName: "Gem Shop Tab"; tabIndex: 2; shownTab: popup.lastTabIndex; icon: "Sprites/Icons/gem_small"; labelStrRef: "$상점 탭 보석$"; onClicked: popup.OpenGemShopTab() }
      ShopTab { objectName: "Skin Shop Tab"; tabIndex: 3; shownTab: popup.lastTabIndex; icon: "Sprites/Icons/shop_skin_floor"; labelStrRef: "$상점 탭 꾸미기$"; onClicked: popup.OpenSkinShopTab() }
    }

    Rectangle {
      id: bg
      objectName: "Shop BG Image"
      anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: -6; bottom: parent.bottom }
      radius: Theme.radiusLarge
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      // A soft inner card that the rows sit on.
      Rectangle {
        id: inner
        anchors.fill: parent
        anchors.margins: 10
        anchors.bottomMargin: 18
        radius: Theme.radius
        color: Theme.creamDeep
        border.color: Theme.honeyDeep
        border.width: 2
      }

      // The honey strip under the list hides the switch that turns the information log back on.
      MouseArea {
        objectName: "Shop Logging Switch"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 18
        onClicked: popup.EnableLogging()
      }

      // The tip over the upgrade list; its cross hides it for good.
      Rectangle {
        id: tipBox
        objectName: "Shop Product Tip Entry"
        visible: tip.shown && popup.lastTabIndex === 0
        anchors { left: inner.left; right: inner.right; top: inner.top; margins: 8 }
        height: visible ? Math.max(44, tipText.implicitHeight + 16) : 0
        radius: Theme.radiusSmall
        color: Theme.paper
        border.color: Theme.outline
        border.width: 2
        ShopProductTipEntry { id: tip }
        KText {
          id: tipText
          anchors { left: parent.left; leftMargin: 12; right: tipClose.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
          text: tip.text
          font.pixelSize: Theme.textSmall
          wrapMode: Text.Wrap
        }
        Rectangle {
          id: tipClose
          objectName: "Shop Product Tip Close Button"
          anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
          width: Theme.touchMin; height: Theme.touchMin; radius: width / 2
          color: tipArea.pressed ? Theme.creamDeep : Theme.cream
          border.color: Theme.outline; border.width: 2
          KText { anchors.centerIn: parent; text: "×"; font.pixelSize: Theme.textLarge; font.bold: true }
          MouseArea {
            id: tipArea
            anchors.fill: parent
            onClicked: { SoundInstance.PlayButtonClick(); tip.Hide() }
          }
        }
      }

      ShopList { id: itemList; objectName: "Item Shop Scroll View"; rowsName: "Item Shop Product Entry Parent"; popupGroup: shopGroup
        anchors { fill: inner; topMargin: tipBox.visible ? tipBox.height + 14 : 6; margins: 6 }
        ShopProductEntryView {} }
      ShopList { id: riceList; objectName: "Rice Shop Scroll View"; rowsName: "Rice Shop Product Entry Parent"; popupGroup: shopGroup; anchors { fill: inner; margins: 6 }
        ShopProductEntryView {} }
      // One fixed row per gift and video.
      ShopList { id: gemList; objectName: "Gem Shop Scroll View"; rowsName: "Gem Shop Product Entry Parent"; popupGroup: shopGroup; anchors { fill: inner; margins: 6 }
        ShopProductEntryView {} ShopProductEntryView {} ShopProductEntryView {} ShopProductEntryView {} }
      ShopList { id: skinList; objectName: "Skin Shop Scroll View"; rowsName: "Skin Shop Product Entry Parent"; popupGroup: shopGroup; anchors { fill: inner; margins: 6 }
        ShopProductEntryView {} }
    }
  }

  CloseButton {
    objectName: "Close Button"
    x: contents.x + contents.width - width + 4
    y: contents.y + tabs.height - height - 4
    onClicked: popup.Toggle()
  }

  ParallelAnimation {
    id: springIn
    NumberAnimation {
      target: contents; property: "scale"; from: Theme.popFromScale; to: 1
      duration: Theme.popMs + 80; easing.type: Easing.OutBack; easing.overshoot: Theme.popOvershoot
    }
    NumberAnimation { target: contents; property: "opacity"; from: 0.3; to: 1; duration: Theme.popMs }
  }

  // A tab: its picture over its name, raised and honey-coloured while shown.
  component ShopTab: Item {
    id: shopTab
    readonly property alias badgeItem: tabBadge
    property int tabIndex
    property string icon
    property string labelStrRef
    property int shownTab
    readonly property bool selected: shownTab === tabIndex
    signal clicked()
    width: 108; height: 76
    Rectangle {
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -Theme.radius }
      height: (shopTab.selected ? parent.height : parent.height - 10) + Theme.radius
      radius: Theme.radius
      color: shopTab.selected ? Theme.honey : Theme.cream
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      scale: tabArea.pressed ? 0.95 : 1
      transformOrigin: Item.Bottom
      Behavior on height { NumberAnimation { duration: Theme.pressMs * 2; easing.type: Easing.OutBack } }
    }
    Image {
      anchors.horizontalCenter: parent.horizontalCenter
      y: shopTab.selected ? 4 : 12
      width: 36; height: 36
      source: Atlas.spriteUrl(shopTab.icon)
      sourceSize: Qt.size(72, 72)
      fillMode: Image.PreserveAspectFit
    }
    LocalizedText {
      id: tabLabel
      strRef: shopTab.labelStrRef
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
      height: 26
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      font.pixelSize: Theme.textSmall + 1
      font.bold: true
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
      color: shopTab.selected ? Theme.cocoa : Theme.cocoaSoft
    }
    MouseArea {
      id: tabArea
      anchors.fill: parent
      onClicked: { SoundInstance.PlayButtonClick(); shopTab.clicked() }
    }
    // Shown and hidden from C++ where the tab has news.
    Badge {
      id: tabBadge
      objectName: shopTab.objectName + " New Image"
      visible: false
      anchors { right: parent.right; top: parent.top; margins: -4 }
      text: "!"
    }
  }

  // A tab's list: a scroll view that sleeps while hidden, its viewport and the column of rows.
  component ShopList: Item {
    id: list
    default property alias content: column.data
    property alias view: flick
    property alias rows: column
    property alias listGroup: listGroupObject
    property string viewName: "Viewport"
    property alias rowsName: column.objectName
    property CanvasGroup popupGroup
    CanvasGroup { id: listGroupObject; alpha: 0; blocksRaycasts: false }
    KelmoScrollRect { scrollView: flick; parentCanvasGroupList: [list.popupGroup, listGroupObject] }
    Flickable {
      id: flick
      objectName: list.viewName
      anchors.fill: parent
      clip: true
      contentWidth: width
      contentHeight: column.height + 8
      boundsBehavior: Flickable.StopAtBounds
      Column {
        id: column
        y: 4
        width: flick.width
        spacing: 6
      }
    }
  }
}
