import QtQuick
import Kelmo

// The achievements: a big cream card that springs in over the board, with two chunky tabs on its top
// edge (the trophy for achievements, the framed landscape for big goals) and one scrolling list per
// tab: the quiz row and the achievement rows, or the goal cells. Hidden through its canvas group, it
// keeps its rows between openings. Its toggle shows and hides it; `popup` is the achievements
// component.
Item {
  id: root
  objectName: "achievementPopup"
  property alias popup: popup
  property alias toggle: toggle
  anchors.fill: parent

  CanvasGroup { id: achievementGroup; alpha: 0; blocksRaycasts: false }
  GameObjectToggle { id: toggle; canvasGroup: achievementGroup }
  AchievementPopup {
    id: popup
    canvasGroup: achievementGroup
    gameObjectToggle: toggle
    achievementEntryParent: achievementList.rows
    achievementEntryTemplate: rowTemplate
    bigPictureEntryParent: goalList.rows
    bigPictureEntryTemplate: cellTemplate
    achievementScrollViewRect: achievementList
    bigPictureScrollViewRect: goalList
    achievementScrollView: achievementList.view
    bigPictureScrollView: goalList.view
    onBigPopupAppear: springIn.restart()
  }
  // The tabs enable one list each.
  AchievementScrollView { id: achievementScroll; achievementPopup: popup; scrollViewRect: achievementList }
  BigPictureScrollView { id: goalScroll; achievementPopup: popup; scrollViewRect: goalList }
  Component { id: rowTemplate; AchievementEntryView {} }
  Component { id: cellTemplate; BigPictureEntryView {} }

  // The board stays visible but out of reach behind the card.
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
    width: 516
    y: 92
    height: parent.height - y - 34
    anchors.horizontalCenter: parent.horizontalCenter

    Row {
      id: tabs
      z: 1
      x: 12
      spacing: 8
      height: 76
      PopupTab {
        objectName: "achievementTab"
        tabIndex: 0; shownTab: popup.lastTabIndex
        icon: "Sprites/Icons/button_achievements"; labelStrRef: "업적"
        onClicked: achievementScroll.Enable()
      }
      PopupTab {
        objectName: "bigPictureTab"
        tabIndex: 1; shownTab: popup.lastTabIndex
        icon: "Sprites/Icons/tab_bigPicture"; labelStrRef: "$업적 탭 큰 그림$"
        onClicked: goalScroll.Enable()
      }
    }

    Rectangle {
      id: bg
      anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: -6; bottom: parent.bottom }
      radius: Theme.radiusLarge
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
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
      // The two lists, one shown at a time.
      Item {
        anchors { fill: inner; margins: 6 }
        PopupList {
          id: achievementList
          objectName: "achievementScrollView"
          rowsName: "achievementEntryParent"
          popupGroup: achievementGroup
          anchors.fill: parent
          KelmoQuizEntryView { width: achievementList.width }
          AchievementEntryView {}
        }
        PopupList {
          id: goalList
          objectName: "bigPictureScrollView"
          rowsName: "bigPictureEntryParent"
          popupGroup: achievementGroup
          anchors.fill: parent
          visible: false
          BigPictureEntryView {}
        }
      }
    }
  }

  CloseButton {
    objectName: "achievementCloseButton"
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

  // A tab: its picture beside its name, raised and honey-coloured while shown.
  component PopupTab: Item {
    id: popupTab
    property int tabIndex
    property string icon
    property string labelStrRef
    property int shownTab
    readonly property bool selected: shownTab === tabIndex
    signal clicked()
    width: 200; height: 76
    Rectangle {
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -Theme.radius }
      height: (popupTab.selected ? parent.height : parent.height - 10) + Theme.radius
      radius: Theme.radius
      color: popupTab.selected ? Theme.honey : Theme.cream
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      scale: tabArea.pressed ? 0.95 : 1
      transformOrigin: Item.Bottom
      Behavior on height { NumberAnimation { duration: Theme.pressMs * 2; easing.type: Easing.OutBack } }
    }
    Image {
      id: tabIcon
      x: 14
      y: popupTab.selected ? 12 : 20
      width: 48; height: 48
      source: Atlas.spriteUrl(popupTab.icon)
      sourceSize: Qt.size(96, 96)
      fillMode: Image.PreserveAspectFit
    }
    LocalizedText {
      strRef: popupTab.labelStrRef
      anchors { left: tabIcon.right; leftMargin: 8; right: parent.right; rightMargin: 10 }
      y: tabIcon.y
      height: tabIcon.height
      verticalAlignment: Text.AlignVCenter
      font.pixelSize: Theme.text
      font.bold: true
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
      wrapMode: Text.Wrap
      maximumLineCount: 2
      color: popupTab.selected ? Theme.cocoa : Theme.cocoaSoft
    }
    MouseArea {
      id: tabArea
      anchors.fill: parent
      onClicked: { SoundInstance.PlayButtonClick(); popupTab.clicked() }
    }
  }

  // A tab's list: its scroll view, which sleeps while the popup is hidden, and the column of rows.
  component PopupList: Item {
    id: list
    default property alias content: column.data
    property alias view: flick
    property alias rows: column
    property alias rowsName: column.objectName
    property CanvasGroup popupGroup
    KelmoScrollRect { scrollView: flick; parentCanvasGroupList: [list.popupGroup] }
    Flickable {
      id: flick
      objectName: "Viewport"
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
