import QtQuick
import Kelmo

// The collection book: a big honey-bound album that springs in over the board, with chunky tabs on
// its top edge (items, costumes, legends) and one scrolling page of cells per tab. The 121 item cells
// are made with the scene; the book only rewrites them when it opens. Hidden through its canvas
// group, it keeps its cells between openings. Its toggle shows and hides it; `popup` is the book.
Item {
  id: root
  objectName: "bookPopup"
  property alias popup: popup
  property alias toggle: toggle
  anchors.fill: parent

  CanvasGroup { id: bookGroup; alpha: 0; blocksRaycasts: false }
  GameObjectToggle { id: toggle; canvasGroup: bookGroup }
  BookPopup {
    id: popup
    canvasGroup: bookGroup
    gameObjectToggle: toggle
    bookJumpScroll: jump
    kelmoBookEntryGroup: kelmoGrid
    costumeEntryGroup: costumeGrid
    legendKelmoEntryGroup: legendGrid
    kelmoBookEntryTemplate: kelmoCellTemplate
    costumeEntryTemplate: costumeCellTemplate
    legendKelmoEntryTemplate: legendCellTemplate
    kelmoBookScrollView: kelmoScroll
    costumeScrollView: costumeScroll
    legendKelmoScrollView: legendScroll
    onBigPopupAppear: springIn.restart()
  }
  BookJumpScroll {
    id: jump
    entryGroup: kelmoGrid
    bookViewport: kelmoView
    gridLayoutGroup: kelmoGrid
  }
  Component { id: kelmoCellTemplate; KelmoBookEntryView {} }
  // Cells copied from the template take the grid's cell size, as the first one does.
  Component { id: costumeCellTemplate; CostumeEntryView { width: costumeGrid.cellWidth; height: costumeGrid.cellHeight } }
  Component { id: legendCellTemplate; LegendKelmoEntryView {} }

  // The board stays visible but out of reach behind the book.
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
    objectName: "bookContents"
    width: Math.min(parent.width - 10, 530)
    y: 92
    height: parent.height - y - 34
    anchors.horizontalCenter: parent.horizontalCenter

    // The three tabs stand on the album's top edge; the costume and legend tabs come with play.
    Row {
      id: tabs
      z: 1
      x: 14
      spacing: 6
      height: 76
      BookTab {
        objectName: "kelmoBookTab"
        tabIndex: 0
        shownTab: popup.lastTabIndex
        icon: Atlas.artUrl("icons/button_book.svg")
        labelStrRef: "$도감 탭 켈모$"
        onClicked: popup.ShowTab(0)
      }
      BookTab {
        objectName: "costumeTab"
        visible: popup.costumeTabVisible
        tabIndex: 1
        shownTab: popup.lastTabIndex
        icon: Atlas.artUrl("icons/book_costume.svg")
        labelStrRef: "$도감 탭 코스튬$"
        badgeShown: popup.costumeTabNewImage
        onClicked: popup.ShowTab(1)
      }
      BookTab {
        objectName: "legendKelmoBookTab"
        visible: popup.legendKelmoBookTabVisible
        tabIndex: 2
        shownTab: popup.lastTabIndex
        icon: Atlas.artUrl("icons/shop_legendKelmo.svg")
        labelStrRef: "$도감 탭 전설$"
        badgeShown: popup.legendKelmoBookTabNewImage
        onClicked: popup.ShowTab(2)
      }
    }

    // The album: honey covers around a cream page, with a stitched spine line along the left.
    Rectangle {
      id: cover
      anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: -6; bottom: parent.bottom }
      radius: Theme.radiusLarge
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        id: page
        anchors.fill: parent
        anchors.margins: 8
        anchors.bottomMargin: 16
        radius: Theme.radius
        color: Theme.creamDeep
        border.color: Theme.honeyDeep
        border.width: 2
      }
      Repeater {
        model: 9
        delegate: Rectangle {
          x: 3
          y: 40 + index * (cover.height - 80) / 8 - height / 2
          width: 3
          height: 12
          radius: 1.5
          color: Theme.honeyDeep
        }
      }

      Item {
        id: pages
        anchors.fill: page
        anchors.margins: 2

        // One page a tab; the three tab panels close each other through their Subcanvas.
        Item {
          id: kelmoPage
          objectName: "kelmoBookPage"
          anchors.fill: parent
          Subcanvas { id: kelmoCanvas; canvas: kelmoPage; disableBackButtonHandler: true }
          KelmoBookScrollView { id: kelmoScroll; bookPopup: popup; subcanvas: kelmoCanvas; view: kelmoView }
          KelmoScrollRect { scrollView: kelmoView; parentCanvasGroupList: [bookGroup] }
          PageView {
            id: kelmoView
            contentHeight: kelmoGrid.height + 16
            CellGrid {
              id: kelmoGrid
              objectName: "kelmoBookEntryGroup"
              cellSize: popup.kelmoBookCellSize
              Repeater {
                model: 121
                delegate: KelmoBookEntryView {
                  width: kelmoGrid.cellWidth
                  height: kelmoGrid.cellHeight
                }
              }
            }
          }
        }
        Item {
          id: costumePage
          objectName: "costumePage"
          anchors.fill: parent
          Subcanvas { id: costumeCanvas; canvas: costumePage; disableBackButtonHandler: true }
          CostumeScrollView { id: costumeScroll; bookPopup: popup; subcanvas: costumeCanvas; view: costumeView }
          KelmoScrollRect { scrollView: costumeView; parentCanvasGroupList: [bookGroup] }
          PageView {
            id: costumeView
            contentHeight: costumeGrid.height + 16
            CellGrid {
              id: costumeGrid
              objectName: "costumeEntryGroup"
              cellSize: popup.costumeCellSize
              CostumeEntryView { width: costumeGrid.cellWidth; height: costumeGrid.cellHeight }
            }
          }
        }
        Item {
          id: legendPage
          objectName: "legendKelmoPage"
          anchors.fill: parent
          Subcanvas { id: legendCanvas; canvas: legendPage; disableBackButtonHandler: true }
          LegendKelmoBookScrollView { id: legendScroll; bookPopup: popup; subcanvas: legendCanvas; view: legendView }
          KelmoScrollRect { scrollView: legendView; parentCanvasGroupList: [bookGroup] }
          PageView {
            id: legendView
            contentHeight: legendGrid.height + 16
            CellGrid {
              id: legendGrid
              objectName: "legendKelmoEntryGroup"
              cellSize: popup.legendKelmoCellSize
              Repeater {
                model: 11
                delegate: LegendKelmoEntryView {
                  width: legendGrid.cellWidth
                  height: legendGrid.cellHeight
                }
              }
            }
          }
        }
      }
    }
  }

  CloseButton {
    objectName: "bookCloseButton"
    x: contents.x + contents.width - width + 2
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

  // A tab: its picture over its name, raised and honey-coloured while shown, with a badge of news.
  component BookTab: Item {
    id: bookTab
    property int tabIndex
    property url icon
    property string labelStrRef
    property int shownTab
    property bool badgeShown: false
    readonly property bool selected: shownTab === tabIndex
    signal clicked()
    width: 112; height: 76
    Rectangle {
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -Theme.radius }
      height: (bookTab.selected ? parent.height : parent.height - 10) + Theme.radius
      radius: Theme.radius
      color: bookTab.selected ? Theme.honey : Theme.cream
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      scale: tabArea.pressed ? 0.95 : 1
      transformOrigin: Item.Bottom
      Behavior on height { NumberAnimation { duration: Theme.pressMs * 2; easing.type: Easing.OutBack } }
    }
    Image {
      anchors.horizontalCenter: parent.horizontalCenter
      y: bookTab.selected ? 4 : 12
      width: 36; height: 36
      source: bookTab.icon
      sourceSize: Qt.size(72, 72)
      fillMode: Image.PreserveAspectFit
    }
    LocalizedText {
      strRef: bookTab.labelStrRef
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
      height: 26
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      font.pixelSize: Theme.textSmall + 1
      font.bold: true
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
      color: bookTab.selected ? Theme.cocoa : Theme.cocoaSoft
    }
    Badge {
      visible: bookTab.badgeShown
      anchors { right: parent.right; top: parent.top; margins: -4 }
      text: "!"
    }
    MouseArea {
      id: tabArea
      anchors.fill: parent
      onClicked: bookTab.clicked()
    }
  }

  // A page's scrolling view.
  component PageView: Flickable {
    anchors.fill: parent
    clip: true
    contentWidth: width
    boundsBehavior: Flickable.StopAtBounds
  }

  // The cells of a page in rows, centred on the page.
  component CellGrid: Grid {
    id: grid
    property size cellSize
    readonly property real cellWidth: cellSize.width
    readonly property real cellHeight: cellSize.height
    readonly property int fit: Math.max(1, Math.floor((pages.width + columnSpacing) / (cellWidth + columnSpacing)))
    width: pages.width
    y: 8
    columns: fit
    columnSpacing: 4
    rowSpacing: 6
    leftPadding: Math.max(0, (width - fit * cellWidth - (fit - 1) * columnSpacing) / 2)
    rightPadding: leftPadding
  }
}
