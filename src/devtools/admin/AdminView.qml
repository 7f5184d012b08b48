import QtQuick
import Kelmo

// The admin panel of the board scene and the editor's round button that opens it: a cream card of
// labelled buttons in four groups (support, the automatic tester's actions, developer switches and
// the test components), over the dialogs so that the button is reachable whatever is open. Actions
// that open a dialog close the card first. Wire `admin` (the save manager, clock, games-service
// screens) and `notificationTest` (the scene's notifications), and hand `admin` to the settings window.
Item {
  id: view
  anchors.fill: parent
  // Over the dialogs' layer, under the stand-ins of the phone's own screens.
  z: 1100
  property alias admin: admin
  property alias notificationTest: notificationTest

  // The button: a small honey disc with a spanner, on the grass at the lower left, clear of the board
  // and the mini-game buttons.
  Item {
    id: openButton
    objectName: "Admin Popup Button"
    x: 22; y: 786
    width: 50; height: 50
    visible: popupButton.shown
    AdminPopupButton { id: popupButton; admin: admin }
    Item {
      anchors.fill: parent
      scale: openArea.pressed ? 0.88 : 1
      Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
      Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        radius: width / 2
        color: Theme.honeyDeep
        border.color: Theme.outline; border.width: Theme.outlineWidth
      }
      Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: openArea.pressed ? 1 : 4
        radius: width / 2
        color: Theme.honey
        border.color: Theme.outline; border.width: Theme.outlineWidth
        Image {
          anchors.centerIn: parent
          width: 30; height: 30
          source: Atlas.artUrl("devtools/admin_spanner.svg")
          sourceSize: Qt.size(60, 60)
        }
      }
    }
    MouseArea {
      id: openArea
      anchors.fill: parent
      anchors.margins: -4
      onClicked: { SoundInstance.PlayButtonClick(); popupButton.OnClick() }
    }
  }

  PopupCanvas {
    id: canvas
    objectName: "adminPanel"
    appearTarget: card

    Subcanvas { id: subcanvas; canvas: canvas }
    Admin { id: admin; subcanvas: subcanvas }
    TimeChecker { id: timeChecker }
    NotificationTest { id: notificationTest }
    ShareTest { id: shareTest }
    ServiceCommandHandler { id: serviceCommands }
    SceneDirtyFlagChecker {}

    Item {
      id: card
      objectName: "adminPanelBody"
      readonly property real pad: 20
      readonly property real inner: width - 2 * pad
      width: Math.min(500, canvas.width - 24)
      height: body.implicitHeight
      x: (canvas.width - width) / 2
      y: Math.max(16, (canvas.height - height) / 2)

      MouseArea { anchors.fill: parent }
      Panel { anchors.fill: parent }

      Column {
        id: body
        width: parent.width
        topPadding: 18
        bottomPadding: card.pad
        spacing: 8

        KText {
          x: card.pad
          width: card.inner - 50
          font.pixelSize: Theme.textLarge
          font.bold: true
          StaticLocalizedText { strRef: "$관리자 메뉴$" }
        }

        Section { strRef: "$관리자 지원$" }
        Grid {
          x: card.pad
          width: card.inner
          columns: 2
          columnSpacing: 8; rowSpacing: 8
          AdminButton { objectName: "adminReportSaveData"; strRef: "세이브 데이터 보내기"; onClicked: { admin.CloseAdminMenu(); admin.ReportSaveData() } }
          AdminButton { objectName: "adminReportPlayLog"; strRef: "플레이 로그 보내기"; onClicked: { admin.CloseAdminMenu(); admin.ReportPlayLog() } }
          AdminButton { objectName: "adminUserSaveCode"; strRef: "$관리자 사용자 세이브 코드$"; onClicked: admin.EnterUserSaveCode() }
        }

        Section { strRef: "$관리자 자동 테스트$" }
        Grid {
          x: card.pad
          width: card.inner
          columns: 2
          columnSpacing: 8; rowSpacing: 8
          AdminButton {
            objectName: "Delete Save File And Reload Scene Button"
            strRef: "$관리자 세이브 삭제 후 다시 시작$"
            face: Theme.berry; lip: Theme.berryDeep; textColor: Theme.white
            onClicked: admin.DeleteSaveFileAndReloadScene()
          }
          AdminButton {
            objectName: "Fast Forwarding"
            strRef: "$관리자 빨리 감기$"
            face: admin.fastForwarding ? Theme.leaf : Theme.honey
            lip: admin.fastForwarding ? Theme.leafDeep : Theme.honeyDeep
            onClicked: admin.FastForward()
          }
          AdminButton { objectName: "Normal TimeScale"; strRef: "$관리자 보통 속도$"; onClicked: admin.NormalTimeScale() }
        }

        Section { strRef: "$관리자 개발$" }
        Grid {
          x: card.pad
          width: card.inner
          columns: 2
          columnSpacing: 8; rowSpacing: 8
          AdminButton { objectName: "adminToggle120Hz"; strRef: "$관리자 120Hz 전환$"; onClicked: admin.Toggle120HzFrameRate() }
          AdminButton { objectName: "adminSavedGames"; strRef: "$관리자 저장된 게임 선택$"; onClicked: { admin.CloseAdminMenu(); admin.ShowSavedGameSelectUI() } }
          AdminButton { objectName: "adminTimeServerIndex"; strRef: "$관리자 시간 서버 순서 초기화$"; onClicked: admin.ResetTimeServerListQueryStartIndex() }
          AdminButton { objectName: "adminNoticeDev"; strRef: "$관리자 개발용 공지$"; onClicked: admin.SetNoticeDbPostfix() }
          AdminButton { objectName: "adminBlurWatchdog"; strRef: "$관리자 흐림 1초$"; onClicked: admin.ReduceBlurWatchdogTime() }
          AdminButton { objectName: "adminDummyProgress"; strRef: "$관리자 진행 메시지 시험$"; onClicked: admin.ShowDummyProgressMessage() }
          AdminButton { objectName: "adminResetLuckyDrawShop"; strRef: "$관리자 행운 뽑기 상점 초기화$"; onClicked: admin.ResetLuckyDrawShop() }
        }

        Section { strRef: "$관리자 시험$" }
        Grid {
          x: card.pad
          width: card.inner
          columns: 2
          columnSpacing: 8; rowSpacing: 8
          Repeater {
            model: 2
            delegate: PlainAdminButton {
              id: notifyButton
              required property int index
              objectName: "adminNotification" + index
              text: label.buttonText
              onClicked: notificationTest.RegisterNotificationAfterSec(index)
              LocalNotificationTestButton { id: label; siblingIndex: notifyButton.index }
            }
          }
          AdminButton { objectName: "adminShareScreen"; strRef: "$관리자 화면 공유$"; onClicked: { admin.CloseAdminMenu(); shareTest.ShareImage() } }
          AdminButton { objectName: "adminServiceCommand"; strRef: "$관리자 서비스 명령$"; onClicked: { admin.CloseAdminMenu(); serviceCommands.AskAndHandle() } }
        }
      }

      CloseButton {
        objectName: "Admin Close Button"
        x: card.width - width + 6
        y: -6
        onClicked: { SoundInstance.PlayButtonClick(); admin.CloseAdminMenu() }
      }
    }
  }

  // A group's small heading.
  component Section: KText {
    id: section
    property string strRef
    x: 20
    width: parent ? parent.width - 40 : 100
    font.pixelSize: Theme.textSmall
    font.bold: true
    color: Theme.cocoaSoft
    StaticLocalizedText { strRef: section.strRef }
  }

  // One action: a chunky button half the card wide, labelled by a text reference.
  component AdminButton: PlainAdminButton {
    id: labelled
    property string strRef
    StaticLocalizedText { strRef: labelled.strRef }
  }
  component PlainAdminButton: KButton {
    width: parent ? (parent.width - 8) / 2 : 200
    height: 48
    fontSize: Theme.textSmall
    face: Theme.cream
    lip: Theme.creamDeep
  }
}
