import QtQuick
import Kelmo

// The play-log viewer: a tall cream card under a honey ribbon, holding one page of the log on a sheet
// of paper in even columns (gem spending in red, gem income in green), and under it the page buttons
// around the page number. In the editor a button fetches a log that a device uploaded.
// Hand `subcanvas` to the settings (logViewerSubcanvas) and `viewer` to the play log (logViewer).
PopupCanvas {
  id: canvas
  objectName: "logViewerPopup"
  property alias subcanvas: subcanvas
  property alias viewer: viewer

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: canvas
  }
  KelmoLogViewer {
    id: viewer
    subcanvas: subcanvas
    logTextItem: lineProbe
    gemSubtractColor: Theme.warningDeep
    gemAddColor: Theme.leafDeep
  }

  // The card springs in each time the popup opens.
  property bool shown: false
  Connections {
    target: subcanvas
    function onStateChanged() {
      if (subcanvas.isOpen && !canvas.shown) canvas.appear()
      canvas.shown = subcanvas.isOpen
    }
  }

  Item {
    id: card
    objectName: "logViewerBody"
    readonly property real pad: 12
    readonly property real pageRowHeight: Theme.touchMin + 8
    readonly property real remoteButtonHeight: Theme.touchMin + 8

    width: Math.min(canvas.width - 20, 620)
    height: canvas.height - 150
    x: (canvas.width - width) / 2
    y: 100

    MouseArea {
      anchors.fill: parent
    }
    Panel {
      anchors.fill: parent
    }

    // The page on a sheet of paper.
    Rectangle {
      id: sheet
      x: card.pad
      y: 50
      width: card.width - 2 * card.pad
      // Bound to the remote button's visibility itself, not to the laid-out column below, so that the page
      // has its final height when the viewer counts its lines at opening.
      height: card.height - y - card.pad - 12 - card.pageRowHeight
              - (viewer.loadRemoteLogButtonVisible ? card.remoteButtonHeight + buttons.spacing : 0)
      radius: Theme.radiusSmall
      color: Theme.paper
      border.color: Theme.creamDeep
      border.width: Theme.outlineWidth
      KText {
        id: page
        objectName: "logViewerText"
        anchors.fill: parent
        anchors.margins: 6
        clip: true
        textFormat: Text.StyledText
        wrapMode: Text.NoWrap
        font.family: "Noto Sans Mono CJK KR"
        font.pixelSize: Theme.textMin
        color: Theme.cocoa
        visible: !viewer.pageEmpty
        text: viewer.logMarkup
      }
      KText {
        objectName: "logViewerEmptyText"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: viewer.pageEmpty
        color: Theme.cocoaSoft
        font.pixelSize: Theme.textLarge
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.Fit
        StaticLocalizedText { strRef: "EMPTY" }
      }
      // The page's twin, where the viewer lays out lines to learn how many fit.
      KText {
        id: lineProbe
        anchors.fill: page
        opacity: 0
        clip: true
        textFormat: page.textFormat
        wrapMode: page.wrapMode
        font: page.font
      }
    }

    // First, previous, the page number, next, last; the editor's remote log above them.
    Column {
      id: buttons
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: card.pad }
      spacing: 10
      KButton {
        objectName: "loadRemoteLogButton"
        visible: viewer.loadRemoteLogButtonVisible
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(260, parent.width)
        height: card.remoteButtonHeight
        face: Theme.gem
        lip: Theme.gemDeep
        onClicked: viewer.LoadRemoteLog()
        StaticLocalizedText { strRef: "Remote Log" }
      }
      Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        PageButton { objectName: "logViewerFirstButton"; text: "«"; onClicked: viewer.GoToFirstPage() }
        PageButton { objectName: "logViewerPrevButton"; text: "‹"; onClicked: viewer.GoToPrevPage() }
        Rectangle {
          width: 120
          height: card.pageRowHeight
          radius: Theme.radius
          color: Theme.creamDeep
          border.color: Theme.outline
          border.width: Theme.outlineWidth
          KText {
            objectName: "logViewerPageText"
            anchors.fill: parent
            anchors.margins: 6
            text: viewer.pageText
            font.pixelSize: Theme.text
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
          }
        }
        PageButton { objectName: "logViewerNextButton"; text: "›"; onClicked: viewer.GoToNextPage() }
        PageButton { objectName: "logViewerLastButton"; text: "»"; onClicked: viewer.GoToLastPage() }
      }
    }

    // The title on a honey ribbon across the top edge.
    Rectangle {
      anchors.horizontalCenter: parent.horizontalCenter
      y: -28
      width: 280
      height: 60
      radius: 18
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      KText {
        objectName: "logViewerTitle"
        anchors.fill: parent
        anchors.margins: 8
        font.pixelSize: Theme.textLarge + 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        StaticLocalizedText { strRef: "플레이 로그" }
      }
    }

    CloseButton {
      objectName: "logViewerClose"
      anchors.right: parent.right
      anchors.top: parent.top
      anchors.rightMargin: -14
      anchors.topMargin: -18
      onClicked: {
        SoundInstance.PlayButtonClick()
        subcanvas.Close()
      }
    }
  }

  component PageButton: KButton {
    width: 64
    height: card.pageRowHeight
    fontSize: Theme.textLarge
  }
}
