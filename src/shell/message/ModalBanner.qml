import QtQuick
import Kelmo

// The modal banner's view: a honey title strip across the middle of the screen that blocks touches
// while shown, and under it a cancel strip with an optional fast-forward button.
Item {
  id: root
  objectName: "modalBanner"
  property alias banner: banner
  // The part of the scene whose controls stop answering while the banner is shown.
  property Item blockTarget: null

  anchors.fill: parent

  PopupCanvas {
    id: bannerCanvas
    dims: false
    appearTarget: strip
    Subcanvas {
      id: bannerSubcanvas
      canvas: bannerCanvas
      disableBackButtonHandler: true
    }
    ModalBannerPopup {
      id: banner
      subcanvas: bannerSubcanvas
      blockCanvasGroup: root.blockTarget
      modalBannerCancelCanvas: cancelCanvas
      onAppear: bannerCanvas.appear()
    }
    Item {
      id: strip
      width: parent.width
      height: 110
      anchors.verticalCenter: parent.verticalCenter
      anchors.verticalCenterOffset: -60
      Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        color: Theme.honeyDeep
        border.color: Theme.outline
        border.width: Theme.outlineWidth
      }
      Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 8
        anchors.leftMargin: -Theme.outlineWidth
        anchors.rightMargin: -Theme.outlineWidth
        color: Theme.honey
        border.color: Theme.outline
        border.width: Theme.outlineWidth
      }
      Text {
        objectName: "modalBannerTitle"
        anchors.fill: parent
        anchors.margins: 20
        anchors.bottomMargin: 28
        text: banner.title
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.display
        font.bold: true
        color: Theme.white
        style: Text.Outline
        styleColor: Theme.outline
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textMin
        maximumLineCount: 2
      }
    }
  }

  Item {
    id: cancelStrip
    anchors.fill: parent
    visible: false
    ModalBannerCancelCanvas {
      id: cancelCanvas
      subcanvas: cancelSubcanvas
    }
    Subcanvas {
      id: cancelSubcanvas
      canvas: cancelStrip
      disableBackButtonHandler: true
    }
    Row {
      anchors.horizontalCenter: parent.horizontalCenter
      anchors.bottom: parent.bottom
      anchors.bottomMargin: 60
      spacing: 24
      CloseButton {
        objectName: "modalBannerCancelButton"
        width: 64
        height: 64
        onClicked: banner.OnCancelButton()
      }
      KButton {
        objectName: "modalBannerFastforwardButton"
        visible: cancelCanvas.fastforwardButtonVisible
        width: 100
        text: "»"
        fontSize: Theme.title
        face: Theme.leaf
        lip: Theme.leafDeep
        onClicked: banner.OnFastforwardButton()
      }
    }
  }
}
