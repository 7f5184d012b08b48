import QtQuick
import Kelmo

// The settings window: a cream card under a honey title, with the sound switches and sliders, the
// language button, and the screen and game options in a scrolling list; the version line at the foot.
// The language button opens a small list of its own over the card, which the back key closes first.
// Hand `popup` to the registry (configPopup).
PopupCanvas {
  id: canvas
  objectName: "configPopup"
  property alias popup: popup

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: canvas
  }
  ConfigPopup {
    id: popup
    subcanvas: subcanvas
    onAppear: canvas.appear()
  }

  Item {
    id: card
    objectName: "configPopupBody"
    readonly property real pad: 20
    readonly property real inner: width - 2 * pad

    width: 470
    height: Math.min(canvas.height - 170, 760)
    x: (canvas.width - width) / 2
    y: Math.max(100, (canvas.height - height) / 2 + 20)

    MouseArea {
      anchors.fill: parent
    }
    Panel {
      anchors.fill: parent
    }

    ScrollList {
      id: list
      objectName: "configList"
      x: card.pad
      y: 52
      width: card.inner
      height: footer.y - y - 10
      spacing: 0
      model: rows
      // Every row exists at once, so that the rows' conditions and tests can reach any of them.
      view.cacheBuffer: 6000
      delegate: Item {
        id: rowSlot
        required property var modelData
        readonly property bool shown: canvas.rowShown(modelData)
        width: ListView.view.width
        height: shown ? rowLoader.height + 8 : 0
        visible: shown
        Loader {
          id: rowLoader
          width: parent.width
          sourceComponent: rowSlot.modelData.kind === "header" ? headerRow
                         : rowSlot.modelData.kind === "sound" ? soundRow
                         : rowSlot.modelData.kind === "language" ? languageRow
                         : rowSlot.modelData.kind === "button" ? buttonRow : optionRow
          onLoaded: item.row = rowSlot.modelData
        }
      }
    }

    KText {
      id: footer
      objectName: "appMetaInfoText"
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: card.pad }
      text: popup.userId + "   " + popup.appMetaInfo
      color: Theme.cocoaSoft
      font.pixelSize: Theme.textSmall
      horizontalAlignment: Text.AlignHCenter
      elide: Text.ElideRight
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
        objectName: "configPopupTitle"
        anchors.fill: parent
        anchors.margins: 8
        font.pixelSize: Theme.textLarge + 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        StaticLocalizedText { strRef: "설정" }
      }
    }

    CloseButton {
      objectName: "configPopupClose"
      anchors.right: parent.right
      anchors.top: parent.top
      anchors.rightMargin: -18
      anchors.topMargin: -18
      onClicked: {
        popup.PlayButtonClick()
        popup.CloseSubcanvas()
      }
    }
  }

  // The rows, top to bottom, in groups. An option row names its toggle and the object name of its
  // switch; a button row the popup's method it calls. `show` names the condition a row waits for.
  readonly property var rows: [
    { kind: "header", title: "소리" },
    { kind: "sound", title: "배경 음악", name: "bgm" },
    { kind: "sound", title: "효과음", name: "sfx" },
    { kind: "header", title: "언어" },
    { kind: "language" },
    { kind: "header", title: "화면" },
    { kind: "option", title: "큰 화면", option: ConfigPopup.BigScreen, name: "bigScreenToggle" },
    { kind: "option", title: "자리 비움 흐림", option: ConfigPopup.BlurWatchdog, name: "blurWatchdogToggle" },
    { kind: "option", title: "큰 숫자 표기", option: ConfigPopup.BigNumberNotation, name: "bigNumberNotationToggle" },
    { kind: "option", title: "성능 모드", option: ConfigPopup.PerformanceMode, name: "performanceModeToggle" },
    { kind: "option", title: "화면 항상 켜기", option: ConfigPopup.AlwaysOn, name: "alwaysOnToggle" },
    { kind: "option", title: "화면 방향 고정", option: ConfigPopup.LockScreenOrientation, name: "lockScreenOrientationToggle" },
    { kind: "option", title: "상단 노치 여백", option: ConfigPopup.Notch, name: "notchToggle" },
    { kind: "option", title: "하단 노치 여백", option: ConfigPopup.BottomNotch, name: "bottomNotchToggle" },
    { kind: "header", title: "게임" },
    { kind: "option", title: "생성 효과 숨기기", option: ConfigPopup.HideSpawnEffect, name: "hideSpawnEffectToggle" },
    { kind: "option", title: "합치기 보호 표시", option: ConfigPopup.ShowNoMerge, name: "showNoMergeToggle" },
    { kind: "option", title: "켈모 돌아다니기 멈춤", option: ConfigPopup.DisableRoam, name: "disableRoamToggle" },
    { kind: "option", title: "켈모 정렬 안 함", option: ConfigPopup.DisableKelmoSort, name: "disableKelmoSortToggle" },
    { kind: "option", title: "스크린샷 버튼 숨기기", option: ConfigPopup.HideScreenshotButton, name: "hideScreenshotButtonToggle" },
    { kind: "option", title: "광고 보상 새 표시", option: ConfigPopup.RewardVideoNewImage, name: "rewardVideoNewImageToggle" },
    { kind: "option", title: "도감에 켈모 수 표시", option: ConfigPopup.ShowKelmoCount, name: "showKelmoCountToggle" },
    { kind: "option", title: "느린 야옹뽑기", option: ConfigPopup.LuckyDrawSlow, name: "luckyDrawSlowToggle", show: "luckySlow" },
    { kind: "option", title: "피버 시작 시 진동", option: ConfigPopup.VibrateOnFeverPrologue, name: "vibrateOnFeverPrologueToggle", show: "vibration" },
    { kind: "button", title: "한번 터치 생성 수량", action: "OpenCustomSpawnAtOncePopup", name: "customSpawnAtOnceButton" },
    { kind: "button", title: "켈모 생산 라인 정지", action: "OpenGatherButtonPowerDownPopup", name: "gatherButtonPowerDownButton", show: "fastMerge" },
    { kind: "header", title: "자동 합치기 기계", show: "mergeTab" },
    { kind: "option", title: "빠른 자동 합치기로만 생성", option: ConfigPopup.FastAutoMergerOnlyMode, name: "fastAutoMergerOnlyModeToggle", show: "mergeTab" },
    { kind: "option", title: "낮은 레벨 켈모 건너뛰기", option: ConfigPopup.LowLevelKelmoRemoval, name: "lowLevelKelmoRemovalToggle", show: "mergeTab" },
    { kind: "header", title: "계정과 클라우드" },
    { kind: "button", title: "클라우드 저장", action: "StartCloudSave", name: "cloudSaveButton" },
    { kind: "button", title: "클라우드 불러오기", action: "StartCloudLoad", name: "cloudLoadButton" },
    { kind: "button", title: "리더보드", action: "ShowLeaderboard", name: "leaderboardButton" },
    { kind: "button", title: "업적", action: "ShowAchievements", name: "achievementsButton" },
    { kind: "button", title: "로그아웃", action: "Logout", name: "logoutButton", show: "logout" },
    { kind: "header", title: "더 보기" },
    { kind: "button", title: "공식 커뮤니티", action: "OpenCommunity", name: "communityButton", show: "etc", badge: true },
    { kind: "button", title: "공지사항", action: "OpenNotice", name: "noticeButton", show: "notice", badge: true },
    { kind: "button", title: "서비스", action: "CheckAndReceiveService", name: "serviceButton", show: "service" },
    { kind: "button", title: "리뷰 남기기", action: "RequestUserReview", name: "reviewButton" },
    { kind: "button", title: "개인정보 처리방침", action: "OpenPrivacyPolicy", name: "privacyPolicyButton" },
    { kind: "button", title: "세이브 데이터 보내기", action: "ReportSaveData", name: "reportSaveDataButton", show: "admin" },
    { kind: "button", title: "플레이 로그 보내기", action: "ReportPlayLog", name: "reportPlayLogButton", show: "admin" },
    { kind: "button", title: "플레이 로그 보기", action: "OpenLogViewer", name: "logViewerButton", show: "logViewer" }
  ]

  // Whether a row's condition holds now.
  function rowShown(row) {
    switch (row.show) {
    case "luckySlow": return popup.luckyDrawSlowRowVisible
    case "vibration": return popup.vibrationGroupVisible
    case "fastMerge": return popup.fastMergeRowsVisible
    case "mergeTab": return popup.mergeTabVisible && popup.fastMergeRowsVisible
    case "logout": return popup.logoutVisible
    case "etc": return popup.etcGroupVisible
    case "notice": return popup.etcGroupVisible && popup.noticeManager !== null
    case "admin": return popup.admin !== null
    case "logViewer": return popup.logViewerSubcanvas !== null
    case "service": return popup.serviceGifts !== null
    default: return true
    }
  }

  Component {
    id: buttonRow
    Item {
      property var row
      height: 60
      KButton {
        objectName: row ? row.name : ""
        anchors.fill: parent
        face: Theme.paper
        lip: Theme.creamDeep
        interactable: !row || row.name !== "logoutButton" || popup.logoutInteractable
        onClicked: popup[row.action]()
        StaticLocalizedText { strRef: row ? row.title : "" }
        Badge {
          objectName: row ? row.name + "NewImage" : ""
          visible: row && row.badge === true && popup.noticeNewImage
          anchors { right: parent.right; top: parent.top; margins: -6 }
          text: "!"
        }
      }
    }
  }

  Component {
    id: headerRow
    Item {
      property var row
      height: 40
      KText {
        anchors { left: parent.left; leftMargin: 6; right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
        color: Theme.cocoaSoft
        font.pixelSize: Theme.text
        font.bold: true
        elide: Text.ElideRight
        StaticLocalizedText { strRef: row ? row.title : "" }
      }
    }
  }

  Component {
    id: optionRow
    RowCard {
      id: optionCard
      KToggle {
        objectName: row ? row.name : ""
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        checked: row ? (popup.togglesRevision, popup.IsOn(row.option)) : false
        onToggled: (on) => {
          popup.PlayButtonClickOnlyIfTrue(on)
          popup.SetOn(row.option, on)
        }
      }
    }
  }

  Component {
    id: soundRow
    RowCard {
      id: soundCard
      readonly property bool music: row && row.name === "bgm"
      height: 108
      KToggle {
        objectName: row ? row.name + "Toggle" : ""
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 6 }
        checked: soundCard.music ? popup.bgmOn : popup.sfxOn
        onToggled: (on) => {
          if (soundCard.music) popup.bgmOn = on
          else popup.sfxOn = on
          popup.PlayButtonClickOnlyIfTrue(on)
        }
      }
      KSlider {
        objectName: row ? row.name + "Slider" : ""
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 40
        value: soundCard.music ? popup.bgmVolume : popup.sfxVolume
        interactable: soundCard.music ? popup.bgmOn : popup.sfxOn
        onMoved: (v) => {
          if (soundCard.music) popup.bgmVolume = v
          else popup.sfxVolume = v
        }
      }
    }
  }

  Component {
    id: languageRow
    Item {
      property var row
      height: 64
      KButton {
        objectName: "languageDropdown"
        anchors.fill: parent
        face: Theme.paper
        lip: Theme.creamDeep
        text: popup.languageNames[popup.languageIndex] || ""
        onClicked: languageSubcanvas.Open()
      }
    }
  }

  // A cream card holding a title on the left and a control on the right.
  component RowCard: Rectangle {
    id: rowCard
    property var row
    default property alias controls: controlSlot.data
    height: 64
    radius: Theme.radius
    color: Theme.paper
    border.color: Theme.outline
    border.width: 2
    KText {
      anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 110; top: parent.top }
      height: 64
      verticalAlignment: Text.AlignVCenter
      font.pixelSize: Theme.text
      wrapMode: Text.Wrap
      maximumLineCount: 2
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textSmall
      elide: Text.ElideRight
      StaticLocalizedText { strRef: rowCard.row ? rowCard.row.title : "" }
    }
    Item {
      id: controlSlot
      anchors.fill: parent
    }
  }

  // The language list over the card: its own canvas, so that the back key closes it before the settings.
  PopupCanvas {
    id: languageCanvas
    objectName: "languageList"
    appearTarget: languageCard

    Subcanvas {
      id: languageSubcanvas
      canvas: languageCanvas
    }

    MouseArea {
      anchors.fill: parent
      onClicked: languageSubcanvas.Close()
    }
    Item {
      id: languageCard
      width: 360
      height: languageColumn.implicitHeight + 40
      anchors.centerIn: parent
      MouseArea {
        anchors.fill: parent
      }
      Panel {
        anchors.fill: parent
      }
      Column {
        id: languageColumn
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 10
        Repeater {
          model: popup.languageNames
          delegate: KButton {
            required property int index
            required property string modelData
            objectName: "languageOption" + index
            width: languageColumn.width
            height: 60
            face: index === popup.languageIndex ? Theme.honey : Theme.paper
            lip: index === popup.languageIndex ? Theme.honeyDeep : Theme.creamDeep
            text: modelData
            // The list closes first: the new language rebuilds these buttons.
            onClicked: {
              const chosen = index
              languageSubcanvas.Close()
              popup.languageIndex = chosen
            }
          }
        }
      }
    }
  }
}
