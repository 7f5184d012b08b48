import QtQuick
import Kelmo

// The daily gifts: a cream card under a honey title with two tabs. The calendar shows a week of
// reward cells at a time with its page arrows, caption and the remaining-time line; while the trusted
// clock is being asked it shows the spinner, and when it cannot be reached, the error page with a
// retry. The stash shows its slots with their own arrows and the button that clears used gifts.
// Hand `popup` to the hub (dailyRewardPopup); `popupButton` is the main screen's badge component.
PopupCanvas {
  id: canvas
  objectName: "dailyRewardPopup"
  property alias popup: popup
  property alias subcanvas: subcanvas
  // The trusted clock and the main screen's badge component.
  property QtObject networkTime: null
  property QtObject popupButton: null
  // The shop, refreshed after a refill-time reward; absent until the shop exists.
  property QtObject shopPopup: null

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: canvas
  }
  DailyRewardPopup {
    id: popup
    subcanvas: subcanvas
    networkTime: canvas.networkTime
    dailyRewardPopupButton: canvas.popupButton
    dailyRewardDesc: desc
    dailyRewardButtonArrayLength: 7
    stashedDailyRewardButtonArrayLength: 8
    onAppear: canvas.appear()
  }
  DailyRewardDesc {
    id: desc
    popup: popup
  }

  Item {
    id: card
    objectName: "dailyRewardPopupBody"
    readonly property real pad: 20
    readonly property real inner: width - 2 * pad

    width: 496
    height: Math.min(canvas.height - 120, 556)
    x: (canvas.width - width) / 2
    y: Math.max(80, (canvas.height - height) / 2 + 16)

    MouseArea {
      anchors.fill: parent
    }
    Panel {
      anchors.fill: parent
    }

    // The two tabs.
    Row {
      id: tabs
      x: card.pad
      y: 44
      width: card.inner
      height: 54
      spacing: 8
      KTab {
        objectName: "dailyRewardTab"
        width: (tabs.width - tabs.spacing) / 2
        height: tabs.height
        selected: popup.activeTab === 0
        onClicked: {
          popup.PlayButtonClick()
          popup.OnDailyRewardTab()
        }
        StaticLocalizedText { strRef: "선물 달력" }
      }
      KTab {
        objectName: "stashTab"
        width: (tabs.width - tabs.spacing) / 2
        height: tabs.height
        selected: popup.activeTab === 1
        onClicked: {
          popup.PlayButtonClick()
          popup.OnStashTab()
        }
        StaticLocalizedText { strRef: "선물 보관함" }
      }
    }
    Rectangle {
      id: sheet
      x: card.pad - 6
      y: tabs.y + tabs.height
      width: card.inner + 12
      height: card.height - y - card.pad + 6
      radius: Theme.radius
      color: Theme.creamDeep
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }

    // --- the calendar ---
    Item {
      id: calendarPage
      objectName: "dailyRewardCalendarPage"
      anchors.fill: sheet
      anchors.margins: 10
      visible: popup.activeTab === 0

      Item {
        id: normalGroup
        objectName: "dailyRewardNormalGroup"
        anchors.fill: parent
        visible: popup.networkState === 2

        Column {
          id: cellRows
          anchors.horizontalCenter: parent.horizontalCenter
          y: 6
          spacing: 10
          Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
              model: 4
              delegate: DailyRewardCell {
                objectName: "dailyRewardCell" + index
                button.networkTime: canvas.networkTime
                button.popup: popup
                button.shopPopup: canvas.shopPopup
                Component.onCompleted: popup.PlaceDailyRewardButton(index, button)
              }
            }
          }
          Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
              model: 3
              delegate: DailyRewardCell {
                objectName: "dailyRewardCell" + (index + 4)
                button.networkTime: canvas.networkTime
                button.popup: popup
                button.shopPopup: canvas.shopPopup
                Component.onCompleted: popup.PlaceDailyRewardButton(index + 4, button)
              }
            }
          }
        }

        PageNavigation {
          id: navigation
          objectName: "dailyRewardNavigation"
          anchors.top: cellRows.bottom
          anchors.topMargin: 10
          arrowsVisible: popup.navigationVisible
          caption: popup.dailyRewardNavigationText
          prevName: "dailyRewardPrevButton"
          nextName: "dailyRewardNextButton"
          onPrev: popup.GoPrevPage()
          onNext: popup.GoNextPage()
        }

        // The remaining-time line.
        Rectangle {
          anchors { left: parent.left; right: parent.right; top: navigation.bottom; topMargin: 8 }
          height: 46
          radius: height / 2
          color: Theme.paper
          border.color: Theme.outline
          border.width: 2
          KText {
            objectName: "dailyRewardDescText"
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            text: desc.dailyDescText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.text
            font.bold: true
            fontSizeMode: Text.Fit
            maximumLineCount: 1
          }
        }
      }

      // Asking the clock.
      Column {
        objectName: "dailyRewardQueryingGroup"
        anchors.centerIn: parent
        width: parent.width - 20
        spacing: 22
        visible: popup.networkState === 0
        Spinner {
          anchors.horizontalCenter: parent.horizontalCenter
          running: parent.visible
        }
        KText {
          objectName: "dailyRewardQueryingText"
          width: parent.width
          text: popup.queryingText
          horizontalAlignment: Text.AlignHCenter
          color: Theme.cocoaSoft
        }
      }

      // The clock could not be reached.
      Column {
        objectName: "dailyRewardNetworkErrorGroup"
        anchors.centerIn: parent
        width: parent.width - 20
        spacing: 22
        visible: popup.networkState === 1
        Image {
          anchors.horizontalCenter: parent.horizontalCenter
          width: 96; height: 96
          source: parent.visible ? Atlas.artUrl("icons/shop_dailyReward.svg") : ""
          sourceSize: Qt.size(192, 192)
          opacity: 0.6
        }
        KText {
          objectName: "dailyRewardNetworkErrorText"
          width: parent.width
          horizontalAlignment: Text.AlignHCenter
          StaticLocalizedText { strRef: "$인터넷 연결 필요 문구$" }
        }
        KButton {
          objectName: "dailyRewardRetryButton"
          anchors.horizontalCenter: parent.horizontalCenter
          width: 220
          height: 60
          onClicked: popup.TryAgainNetworkTime()
          StaticLocalizedText { strRef: "다시 시도" }
        }
      }
    }

    // --- the stash ---
    Item {
      id: stashPage
      objectName: "dailyRewardStashPage"
      anchors.fill: sheet
      anchors.margins: 10
      visible: popup.activeTab === 1

      Column {
        id: slotRows
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        spacing: 10
        Repeater {
          model: 2
          delegate: Row {
            id: slotRow
            readonly property int rowIndex: index
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
              model: 4
              delegate: DailyRewardCell {
                readonly property int slotIndex: slotRow.rowIndex * 4 + index
                objectName: "stashCell" + slotIndex
                showDay: false
                button.networkTime: canvas.networkTime
                button.popup: popup
                button.shopPopup: canvas.shopPopup
                Component.onCompleted: popup.PlaceStashedDailyRewardButton(slotIndex, button)
              }
            }
          }
        }
      }

      // No slot yet: the empty stash box waits in the middle.
      Image {
        anchors.centerIn: slotRows
        width: 120; height: 120
        visible: popup.stashSlotCount === 0
        source: visible ? Atlas.spriteUrl("Sprites/Icons/reward_stashSlot") : ""
        sourceSize: Qt.size(240, 240)
        opacity: 0.55
      }

      PageNavigation {
        id: stashNavigation
        objectName: "stashNavigation"
        anchors.top: slotRows.bottom
        anchors.topMargin: 10
        arrowsVisible: popup.stashNavigationVisible
        caption: popup.stashedDailyRewardNavigationText
        prevName: "stashPrevButton"
        nextName: "stashNextButton"
        onPrev: popup.GoPrevStashPage()
        onNext: popup.GoNextStashPage()
      }

      KButton {
        objectName: "stashClearButton"
        anchors { horizontalCenter: parent.horizontalCenter; top: stashNavigation.bottom; topMargin: 8 }
        width: 260
        height: 50
        fontSize: Theme.textSmall + 1
        face: Theme.creamDeep
        lip: Theme.cocoaSoft
        onClicked: popup.ClearRedeemedStashedRewards()
        StaticLocalizedText { strRef: "사용한 선물 정리" }
      }
    }

    // The title on a honey ribbon across the top edge.
    Rectangle {
      anchors.horizontalCenter: parent.horizontalCenter
      y: -28
      width: 260
      height: 60
      radius: 18
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      KText {
        objectName: "dailyRewardPopupTitle"
        anchors.fill: parent
        anchors.margins: 8
        font.pixelSize: Theme.textLarge + 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        StaticLocalizedText { strRef: "매일 선물" }
      }
    }

    CloseButton {
      objectName: "dailyRewardPopupClose"
      anchors.right: parent.right
      anchors.top: parent.top
      anchors.margins: -14
      onClicked: {
        popup.PlayButtonClick()
        popup.CloseSubcanvas()
      }
    }
  }

  // A page's arrows with its caption between them.
  component PageNavigation: Item {
    id: nav
    property bool arrowsVisible: false
    property string caption
    property string prevName
    property string nextName
    signal prev()
    signal next()
    anchors.left: parent.left
    anchors.right: parent.right
    height: 52
    KButton {
      objectName: nav.prevName
      anchors.left: parent.left
      width: 56; height: 50
      visible: nav.arrowsVisible
      text: "◀"
      onClicked: nav.prev()
    }
    KText {
      objectName: nav.objectName + "Text"
      anchors.centerIn: parent
      width: parent.width - 136
      text: nav.caption
      horizontalAlignment: Text.AlignHCenter
      font.bold: true
      fontSizeMode: Text.Fit
      maximumLineCount: 1
      height: parent.height
      verticalAlignment: Text.AlignVCenter
    }
    KButton {
      objectName: nav.nextName
      anchors.right: parent.right
      width: 56; height: 50
      visible: nav.arrowsVisible
      text: "▶"
      onClicked: nav.next()
    }
  }
}
