import QtQuick
import Kelmo

// The board scene: a wooden board under a sky. The board's own pieces join it step by step.
Item {
  id: scene
  objectName: "mainScene"

  // The scene's managers. The play log opens first so that the registry hands it to the platform layer.
  KelmoLogManager { id: logManager; executionOrder: -200000 }
  SingletonManager {
    data: data
    kelmoSpawner: hub
    saveLoadManager: saveLoadManager
    autoSaver: autoSaver
    errorReporter: errorReporter
    sound: sound
    configPopup: configPopup.popup
    skinManager: skinManager
    fontManager: fontManager
    kelmoCamera: kelmoCamera
    vibration: vibration
    platformInterface: platformInterface
    kelmoInputSystem: inputSystem
    backButtonHandler: popups.backButtonHandler
    confirmPopup: popups.confirmPopup
    progressMessage: popups.progressMessage
    shortMessage: popups.shortMessage
    poofPooler: boardEffects.poofPooler
    poofLightningPooler: boardEffects.poofLightningPooler
    gatherRicePooler: boardEffects.gatherRicePooler
    stainSpawner: stainArea.spawner
    kelmoAutoPlacementRect: autoPlacement
    socialScoreReporter: scoreReporter
    platformAdMobAdsInit: adsInit
    platformAdMobAds: ads
    // fever
    feverManager: fever
    backgroundTimeCompensator: compensator
    // events: the notices and their live-event multipliers
    noticeManager: noticeManager
    // events end
    // friends
    kelmoClient: kelmoClient
    friendsPopup: friendsPopup.popup
    // friends end
  }
  Data { id: data }
  FontManager { id: fontManager }
  Sound {
    id: sound
    objectName: "sound"
    buttonClick: "buttonClick.wav"
    kelmoNew: "kelmoNew.wav"
    wipeStain: "wipeStain.wav"
    wipeStainFinish: "wipeStainFinish.wav"
    tadaA: "tadaA.wav"
    tadaF: "tadaF.wav"
    tadaG: "tadaG.wav"
    softTada: "softTada.wav"
    error: "error.wav"
    snap: "snap.wav"
    rubberImpact: "rubberImpact.wav"
    correctlyFinished: "correctlyFinished.wav"
    correctlyFinishedMild: "correctlyFinishedMild.wav"
    whacACatBgm: "whacACatGame.wav"
    feverBgm: "feverTime.wav"
    whooshAir: "whooshAir.wav"
    jingleAchievement: "jingleAchievement.wav"
    errorBuzzer: "errorBuzzer.wav"
    gatherStoredMax: "gatherStoredMax.wav"
    longTada: "longTada.wav"
    dingaling: "dingaling.wav"
    normalBgms: ["bgmNormal.wav", "bgmSummer.wav", "bgmWhacACat.wav", "bgmLucky.wav", "bgmFever.wav", "bgmLab.wav"]
  }
  SaveLoadManager { id: saveLoadManager }
  AutoSaver { id: autoSaver; saveLoadManager: saveLoadManager }
  SideButtonGroup { id: sideButtonGroup; objectName: "sideButtonGroup"; saveLoadManager: saveLoadManager }
  ErrorReporter { id: errorReporter }
  KelmoSpawner {
    id: hub
    objectName: "kelmoSpawner"
    saveLoadManager: saveLoadManager
    criticalErrorHiddenCanvasList: [stage]
    spawnRect: boardItems
    kelmoPooler: boardItems.pooler
    animatedIncrementParent: flyingIcons
    gemImage: gemCounter.iconItem
    riceImage: riceCounter.iconItem
    mainCamera: stage.canvas
    spawnCapacityScaler: capacityScaler
    riceScaler: riceScaler
    gemScaler: gemScaler
    gatherButtonSingleCoreGroup: gatherButtons.singleCoreGroup
    gatherButtonTripleCoreGroup: gatherButtons.tripleCoreGroup
    gatherButtonDecaCoreGroup: gatherButtons.decaCoreGroup
    newKelmoPopup: newKelmoPopup.popup
    smallPopupSubcanvasList: [newKelmoPopup.subcanvas, dailyRewardPopup.subcanvas, popups.dialog.subcanvas,
      kelmoQuizPopup.subcanvas]
    platformLocalNotification: localNotification
    networkTime: networkTime
    // The special-features bar: merge machines and loot boxes.
    specialFeatureGroup: specialFeatures.group
    // Orders on plates and plated rewards.
    orderPlateRect: orders.rect
    platedRewardRect: platedRewards
    platedRewardPrefab: platedRewards.plateTemplate
    kelmoLevel1ParticlePrefab: lootParticle
    // achievements: the menu button's badge, shown and hidden by the achievements popup
    achievementNewImage: achievementButton.badgeItem
    // legends: the way into the recipe lab
    labPopupUtil: labPopupUtil
    // book: the book button's badge of news
    bookNewImage: bookButton.badgeItem
    // lucky draw: the board's button into it
    luckyDrawButton: luckyDrawButton.button
    // shop: the badges of a free product ready
    shopNewImage: shopButton.badgeItem
    gemShopTabNewImage: shopPopup.gemShopTabNewImage
    postprocessingBlur: idleBlur
    platformScreenshot: platformScreenshot
    screenshotButton: screenshotButton
  }
  // legends: the lab entry checks a recipe's conditions, asks, then saves and leaves for the lab.
  // lucky draw: the way into the machine, the daily free coins and the lucky-draw shop
  LuckyDrawPopups {
    id: luckyDraw
    networkTime: networkTime
    saveLoadManager: saveLoadManager
    stainSpawner: stainArea.spawner
    genericBigPopupGroup: bigPopupGroup
  }
  // tile game: the way into the tile game, its free coins and refusals
  MahjongPopups {
    id: mahjongPopups
    networkTime: networkTime
    saveLoadManager: saveLoadManager
    stainSpawner: stainArea.spawner
  }
  // tile game end
  LabPopupUtil { id: labPopupUtil; popupSprite: "Sprites/Icons/lab_entry"; stainSpawner: stainArea.spawner; saveLoadManager: saveLoadManager }
  KelmoCamera { id: kelmoCamera; mainCamera: stage.canvas }
  // the item quiz: its row's owner, with the tiers paid when the table has none for the level
  KelmoQuizAchievement {
    id: kelmoQuiz
    objectName: "kelmoQuizAchievement"
    defaultQuizRewards: [
      { threshold: 100, shouldBeEqual: true, timeUnit: "Minute", timeRewardValue: 20 },
      { threshold: 70, shouldBeEqual: false, timeUnit: "Minute", timeRewardValue: 10 },
      { threshold: 40, shouldBeEqual: false, timeUnit: "Minute", timeRewardValue: 5 },
      { threshold: 0, shouldBeEqual: false, timeUnit: "Minute", timeRewardValue: 2 }
    ]
  }
  PlatformLocalNotification { id: localNotification }
  MusicSelector { id: musicSelector; objectName: "musicSelector"; music: MusicSelector.Normal }
  SkinManager { id: skinManager; objectName: "skinManager"; musicSelector: musicSelector }
  NetworkTime { id: networkTime; objectName: "networkTime" }
  // events: the operators' notice, fetched after every load; it pushes the live-event multipliers
  // into the board and the fever.
  NoticeManager { id: noticeManager; objectName: "noticeManager"; feverManager: fever }
  // events end
  // friends: the game server's client, which the friends window asks
  KelmoClient { id: kelmoClient; objectName: "kelmoClient" }
  // friends end
  // service gifts: support's rewards and corrections, fetched by the settings' service button
  ServiceGifts { id: serviceGifts; objectName: "serviceGifts" }

  // Time away: what the game was paused, covered by an ad or closed for is replayed into the lines
  // and cooldowns by the trusted clock.
  BackgroundTimeCompensator { id: compensator; objectName: "backgroundTimeCompensator"; networkTime: networkTime }

  // Loot boxes: the burst of level-1 Kelmo that a live box sends to the production lines; it shows the
  // first line's Kelmo and sparkles where it lands.
  Component {
    id: lootParticle
    Item {
      id: burst
      objectName: "lootParticle"
      width: 64; height: 64
      property url kelmoImage
      Repeater {
        model: 3
        Image {
          x: [0, 22, 11][index]; y: [10, 10, -8][index]
          width: 40; height: 40
          source: burst.kelmoImage
          sourceSize: Qt.size(80, 80)
        }
      }
      ParticleKelmoLevel1 {
        effectPrefab: Component {
          Image {
            id: sparkle
            objectName: "lootParticleEffect"
            width: 64; height: 64
            source: Atlas.artUrl("ui/loot_effect.svg")
            sourceSize: Qt.size(128, 128)
            NumberAnimation on opacity { from: 1; to: 0; duration: 1800; easing.type: Easing.InQuad }
            NumberAnimation on rotation { from: 0; to: 90; duration: 1800 }
          }
        }
      }
    }
  }
  Binding { target: Theme; property: "fontFamily"; value: fontManager.currentLanguageFont }
  PlatformInterface { id: platformInterface }
  Platform {
    executionOrder: -90000
    platformEditor: PlatformEditor {}
    platformAndroid: PlatformAndroid {}
    platformIos: PlatformIos {}
    platformSwitch: PlatformSwitch {}
    platformDesktop: PlatformDesktop {}
    platformInterface: platformInterface
  }
  PlatformLogin { objectName: "platformLogin" }
  PlatformAfterLogin { id: afterLogin; objectName: "platformAfterLogin" }
  PlatformCallbackHandler { objectName: "platformCallbackHandler" }
  PlatformReport { id: platformReport; objectName: "platformReport" }
  PlatformScreenshot { id: platformScreenshot; objectName: "platformScreenshot" }
  SocialScoreReporter { id: scoreReporter }
  PlatformAdMobAdsInit { id: adsInit; platformAdMobAds: ads }
  PlatformAdMobAds { id: ads }
  KelmoInputSystem { id: inputSystem }
  Vibration { id: vibration }
  // Fever: the lottery, the countdown, the tapping and its reward.
  FeverManager {
    id: fever
    objectName: "feverManager"
    modalBannerPopup: modalBanner.banner
    feverGroup: feverLayer.subcanvas
    feverAlert: feverLayer.alert
    rewardRicePrefab: feverLayer.ricePrefab
    networkTime: networkTime
    preventInputCanvasGroupList: [gatherButtonsGroup]
    alphaZeroCanvasGroupList: [gatherButtonsGroup, configButtonGroup]
  }

  // The sky behind everything.
  Image {
    id: backgroundImage
    objectName: "BG Image"
    anchors.fill: parent
    visible: skinManager.background >= 0 && skinManager.background < 16
    source: visible ? Atlas.artUrl("backgrounds/background_" + String(skinManager.background).padStart(2, "0") + ".svg") : ""
    fillMode: Image.PreserveAspectCrop
    sourceSize: Qt.size(540, 960)
  }

  Stage {
    id: stage
    objectName: "Canvas"
    anchors.fill: parent
    bigScreen: data.isBigScreenOn

    // Rice and gems, with what the board earns each second.
    Item {
      id: topBar
      objectName: "topBar"
      x: 12; y: 12
      width: 516; height: 78
      CanvasGroup { id: topBarGroup }

      CurrencyCapsule {
        id: riceCounter
        objectName: "riceCounter"
        x: 0; width: 300
        icon: Atlas.spriteUrl("Sprites/Icons/rice_small")
        amount: hub.riceText
        detail: hub.riceRateText + (hub.bonusRiceRateText !== "" ? "  " + hub.bonusRiceRateText : "")
        scale: riceScaler.scale
        ScaleToOne { id: riceScaler }
      }
      CurrencyCapsule {
        id: gemCounter
        objectName: "gemCounter"
        anchors.right: parent.right
        width: 200
        icon: Atlas.spriteUrl("Sprites/Icons/gem_small")
        amount: hub.gemText
        accent: Theme.gem
        scale: gemScaler.scale
        ScaleToOne { id: gemScaler }
      }
      Rectangle {
        objectName: "eventRiceRateRatio"
        visible: hub.eventRiceRateRatioVisible
        anchors { right: riceCounter.right; top: riceCounter.bottom; topMargin: -10; rightMargin: 14 }
        width: eventText.implicitWidth + 20; height: 24; radius: 12
        color: Theme.berry
        border.color: Theme.outline; border.width: 2
        KText {
          id: eventText
          anchors.centerIn: parent
          text: hub.eventRiceRateRatioText
          color: Theme.white
          font.pixelSize: Theme.textSmall
          font.bold: true
        }
      }
    }

    // The settings button, right under the gem counter.
    Image {
      objectName: "configButton"
      anchors { right: topBar.right; top: topBar.bottom; topMargin: 4 }
      width: 56; height: 56
      source: Atlas.artUrl("icons/button_settings.svg")
      sourceSize: Qt.size(112, 112)
      scale: configArea.pressed ? 0.9 : 1
      CanvasGroup { id: configButtonGroup }
      MouseArea {
        id: configArea
        anchors.fill: parent
        onClicked: {
          configPopup.popup.PlayButtonClick()
          configPopup.popup.Open()
        }
      }
      // News waiting in the settings' extra group.
      Badge {
        objectName: "configButtonNewImage"
        visible: configPopup.popup.noticeNewImage
        anchors { right: parent.right; top: parent.top; margins: -4 }
        text: "!"
      }
    }

    // Room for the order plates above the board.
    Item {
      id: orderArea
      objectName: "orderArea"
      x: 20; y: 96
      width: 500; height: 70
      CanvasGroup { id: orderAreaGroup }
      // Orders on plates: the panel and plates of the running order, clear of the settings button.
      OrderArea { id: orders; width: 440; height: parent.height }
    }

    // The board: a floor picture with its lane stripes, where the Kelmo roam and the stains fall.
    Item {
      id: board
      objectName: "Near BG Image"
      x: 20; y: 170
      width: 500
      height: gatherButtons.y - y - 8

      Image {
        anchors.fill: parent
        id: floorImage
        visible: skinManager.floor >= 0 && skinManager.floor < 15
        source: visible ? Atlas.artUrl("floors/floor_" + String(skinManager.floor).padStart(2, "0") + ".svg") : ""
        sourceSize: Qt.size(500, 640)
        fillMode: Image.Stretch
      }
      Image {
        objectName: "Column Image (1)"
        x: 106; y: 10; width: 96; height: board.height - 30
        visible: floorImage.visible
        source: visible ? Atlas.artUrl("floors/floor_" + String(skinManager.floor).padStart(2, "0") + "_column.svg") : ""
        sourceSize: Qt.size(96, 610)
      }
      Image {
        objectName: "Column Image (2)"
        x: 298; y: 10; width: 96; height: board.height - 30
        visible: floorImage.visible
        source: visible ? Atlas.artUrl("floors/floor_" + String(skinManager.floor).padStart(2, "0") + "_column.svg") : ""
        sourceSize: Qt.size(96, 610)
      }
      Item {
        id: roamingRect
        objectName: "Kelmo Roaming Rect"
        anchors.fill: parent
        anchors.margins: 40
      }
      // Stains keep clear of the capacity badge; their area shares the items' centre, so that the two
      // measure distances from one origin.
      StainArea {
        id: stainArea
        anchors.fill: parent
        anchors.leftMargin: 40; anchors.rightMargin: 40
        anchors.topMargin: 70; anchors.bottomMargin: 70
      }
      // The items, walking and merging on the board.
      BoardItems {
        id: boardItems
        roamingRect: roamingRect
      }

      // A new player's first merges: every other second a ring glides from one item to its partner,
      // until the third merge.
      Image {
        objectName: "mergeGuideCircle"
        z: 40
        width: 84; height: 84
        x: circleGuide.position.x - width / 2
        y: circleGuide.position.y - height / 2
        opacity: circleGuide.shown ? 0.8 : 0
        source: "qrc:/kelmo/art/ui/guide_ring.svg"
        sourceSize: Qt.size(168, 168)
        MergeGuideCircle { id: circleGuide }
      }

      // Shown 3 s after the board-full toast: drag one Kelmo onto another of its kind.
      KelmoMergeGuide {
        z: 40
        anchors.fill: parent
        visible: hub.kelmoMergeGuideEnabled
        pairOf: function () { return hub.MergeGuidePair() }
      }

      // The slots of the automatic placement: the items' width, from under the capacity badge down to
      // the board's lip.
      Item {
        id: placementArea
        objectName: "Kelmo Auto Placement Rect"
        x: 40
        width: parent.width - 80
        KelmoAutoPlacementRect {
          id: autoPlacement
          rt: placementArea
          topRt: placementCeiling
          bottomRt: placementFloor
          kelmoSpawnRt: boardItems
        }
      }
      Item {
        id: placementCeiling
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 50
      }
      Item {
        id: placementFloor
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 40
      }

      // Plated rewards: a column of rewards down the board's left side, waiting to be touched.
      PlatedRewardArea { id: platedRewards; z: 45; x: 6; y: 52 }

      // The board's capacity: items on it against the most it holds.
      Rectangle {
        id: capacityBadge
        objectName: "spawnCount"
        z: 50
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: capacityText.implicitWidth + 28; height: 36; radius: 18
        color: Theme.cream
        border.color: Theme.outline; border.width: Theme.outlineWidth
        scale: capacityScaler.scale
        ScaleToOne { id: capacityScaler }
        CanvasGroup { id: capacityGroup }
        KText {
          id: capacityText
          anchors.centerIn: parent
          text: hub.spawnCountText
          font.pixelSize: Theme.text
          font.bold: true
        }
      }

      // The special-features bar along the board's lower edge: the merge machines and the loot boxes.
      SpecialFeaturesBar {
        id: specialFeatures
        z: 45
        lootBoxTemplate: Component { LootBoxView {} }
        lootBox2Template: Component { LootBox2View {} }
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 10; rightMargin: 10; bottomMargin: 12 }
      }

      // A full first board with nothing to merge needs more room: the arrow points at the capacity.
      MaxSpawnCountGuideArrow {
        z: 50
        anchors { horizontalCenter: capacityBadge.horizontalCenter; top: capacityBadge.bottom; topMargin: 4 }
        visible: hub.maxSpawnCountGuideArrowEnabled
      }
    }

    // The production lines' buttons below the board.
    GatherButtons {
      id: gatherButtons
      objectName: "gatherArea"
      anchors.horizontalCenter: parent.horizontalCenter
      anchors.bottom: menuBar.top
      anchors.bottomMargin: 8
      CanvasGroup { id: gatherButtonsGroup }
    }

    // The menu along the bottom: the shop, the daily rewards and the current events.
    Row {
      id: menuBar
      objectName: "menuBar"
      anchors.horizontalCenter: parent.horizontalCenter
      anchors.bottom: parent.bottom
      anchors.bottomMargin: 4
      spacing: 6
      CanvasGroup { id: menuBarGroup }

      // book: the collection book's button, with the badge of news in it
      MenuButton {
        id: bookButton
        objectName: "bookButton"
        iconSource: Atlas.artUrl("icons/button_book.svg")
        labelStrRef: "$도감 버튼$"
        onClicked: bookPopup.popup.Toggle()
      }
      // book end
      // achievements: the trophy opens the achievements and big goals; its badge marks gems to claim.
      MenuButton {
        id: achievementButton
        objectName: "achievementButton"
        iconSource: Atlas.artUrl("icons/button_achievements.svg")
        labelStrRef: "$업적 버튼$"
        onClicked: achievementPopup.popup.Toggle()
      }
      // The shop: opens on the tab shown last. The capacity badge and the rice and gem counters open
      // it on what raises them, flashing the row.
      MenuButton {
        id: shopButton
        objectName: "Shop Button"
        iconSource: Atlas.artUrl("icons/button_shop.svg")
        labelStrRef: "$상점 버튼$"
        onClicked: shopPopup.toggle.Open()
        MouseArea {
          objectName: "revealMaxSpawnCountProduct"
          parent: capacityBadge
          anchors.fill: parent
          onClicked: { SoundInstance.PlayButtonClick(); shopPopup.popup.RevealMaxSpawnCountProduct() }
        }
        MouseArea {
          objectName: "revealRiceProduct"
          parent: riceCounter
          anchors.fill: parent
          onClicked: { SoundInstance.PlayButtonClick(); shopPopup.popup.RevealRiceProduct() }
        }
        MouseArea {
          objectName: "revealGemProduct"
          parent: gemCounter
          anchors.fill: parent
          onClicked: { SoundInstance.PlayButtonClick(); shopPopup.popup.RevealGemProduct() }
        }
      }
      // Daily rewards: the calendar's button, with the badge of a reward to take.
      MenuButton {
        objectName: "dailyRewardButton"
        iconSource: Atlas.artUrl("icons/shop_dailyReward.svg")
        labelStrRef: "매일 선물"
        badgeVisible: dailyRewardPopupButton.newImage
        onClicked: dailyRewardPopup.popup.Open()
        DailyRewardPopupButton { id: dailyRewardPopupButton }
      }
      // events: the current-events button and its balloon
      CurrentEventButtonView { clock: networkTime; feverSource: fever }
      // events end
      // friends: the friends window's button, last in the menu
      FriendsButtonView { id: friendsButton; window: friendsPopup }
      // friends end
    }

    // Legendary items and automatic serving: while the serving item is on the board, a round button
    // at the board's lower left, just above the special-features bar, opens its range of order levels.
    AutoServingRangeButton {
      objectName: "autoServingRange"
      x: board.x + 10
      y: board.y + specialFeatures.y - height - 8
      z: 45
      cardParent: stage.canvas
    }

    // The mini-games: round buttons on the grass between the board and the menu, two on each side of
    // the gather button, so that none of them lies over the board and its items. Each is shown by its
    // own rule; a hidden one leaves no gap.
    Item {
      id: gameButtons
      objectName: "gameButtons"
      anchors { left: parent.left; right: parent.right; top: board.bottom; bottom: menuBar.top }
      z: 45
      CanvasGroup { id: gameButtonsGroup }
      Row {
        anchors { right: parent.horizontalCenter; rightMargin: 66; verticalCenter: parent.verticalCenter }
        spacing: 10
        // tile game
        MahjongButtonView {
          id: mahjongButton
          networkTime: networkTime
          popupUtil: mahjongPopups.util
        }
        // tile game end
        // whack-a-cat
        WhacACatButtonView { game: whacACat.game }
        // whack-a-cat end
      }
      Row {
        anchors { left: parent.horizontalCenter; leftMargin: 66; verticalCenter: parent.verticalCenter }
        spacing: 10
        // contest
        ContestButton { saveLoadManager: saveLoadManager }
        // contest end
        // ball board
        BallBoardButton { sideButtonGroup: sideButtonGroup }
        // ball board end
      }
    }

    // lucky draw: a round button on the board's right edge, under the capacity badge
    LuckyDrawButtonView {
      id: luckyDrawButton
      x: board.x + board.width - width - 8
      y: board.y + 58
      z: 45
      networkTime: networkTime
      popupUtil: luckyDraw.util
      CanvasGroup { id: luckyDrawButtonGroup }
    }

    // The screenshot button: a small round camera in the board's top left corner. It hides the counters
    // and buttons, itself too, so that the board can be captured; any tap or key brings them back. The
    // settings can hide the button.
    Item {
      id: screenshotButton
      objectName: "screenshotButton"
      x: board.x + 8; y: board.y + 6
      z: 45
      width: 46; height: 46
      scale: screenshotArea.pressed ? 0.9 : 1
      Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
      CanvasGroup { id: screenshotButtonGroup }
      Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.cream
        border.color: Theme.outline; border.width: Theme.outlineWidth
        Image {
          anchors.centerIn: parent
          width: 30; height: 30
          source: Atlas.artUrl("icons/button_screenshot.svg")
          sourceSize: Qt.size(60, 60)
        }
      }
      MouseArea {
        id: screenshotArea
        anchors.fill: parent
        onClicked: {
          SoundInstance.PlayButtonClick()
          screenshotMode.ToggleUIStatusForScreenshot()
        }
      }
      KelmoToggleUI {
        id: screenshotMode
        objectName: "screenshotMode"
        alphaZeroCanvasGroupList: [topBarGroup, configButtonGroup, orderAreaGroup, capacityGroup, gatherButtonsGroup,
          menuBarGroup, gameButtonsGroup, luckyDrawButtonGroup, screenshotButtonGroup]
        preventInputCanvasGroupList: [topBarGroup, configButtonGroup, orderAreaGroup, capacityGroup, gatherButtonsGroup,
          menuBarGroup, gameButtonsGroup, luckyDrawButtonGroup, screenshotButtonGroup]
      }
    }

    // Puffs and floating rice texts over the board, then rewards flying to their counters.
    BoardEffects { id: boardEffects; anchors.fill: parent }
    Item { id: flyingIcons; objectName: "flyingIcons"; anchors.fill: parent; z: 100 }
  }

  // A currency counter: its icon, the amount and a line of detail under it.
  component CurrencyCapsule: Item {
    id: capsule
    property url icon
    property string amount
    property string detail
    property color accent: Theme.honey
    readonly property alias iconItem: iconImage
    height: 60
    transformOrigin: Item.Left
    Rectangle {
      anchors.fill: parent
      anchors.leftMargin: 24
      radius: height / 2
      color: Theme.cream
      border.color: Theme.outline; border.width: Theme.outlineWidth
      Column {
        anchors { left: parent.left; leftMargin: 42; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        KText {
          width: parent.width
          text: capsule.amount
          font.pixelSize: Theme.textLarge
          font.bold: true
          // A long amount shrinks to fit its one line instead of running into the rate below.
          wrapMode: Text.NoWrap
          fontSizeMode: Text.HorizontalFit
          minimumPixelSize: Theme.textSmall
          elide: Text.ElideRight
        }
        KText {
          visible: capsule.detail !== ""
          width: parent.width
          text: capsule.detail
          font.pixelSize: Theme.textSmall
          color: Theme.cocoaSoft
          elide: Text.ElideRight
        }
      }
    }
    Image {
      id: iconImage
      width: 60; height: 60
      source: capsule.icon
      sourceSize: Qt.size(120, 120)
    }
  }

  // The board's popups, then dialogs, progress messages and toasts over everything; over them, the
  // stand-ins of the phone's own screens: the games service's sheets and notices, then a video ad.
  // The big screen layout draws them smaller too.
  Stage {
    anchors.fill: parent
    bigScreen: data.isBigScreenOn
    // The big popups, one open at a time: the shop and the book. Taps on the capacity badge and the rice and gem
    // counters open it where those are sold.
    Item {
      objectName: "Canvas (Whac-A-Cat)"
      anchors.fill: parent
      Item {
        id: bigPopupGroup
        objectName: "Big Popup Group"
        anchors.fill: parent
        ShopPopupView { id: shopPopup }
        // achievements: the achievement and big-goal tabs
        AchievementPopupView { id: achievementPopup }
        // book: the collection book
        BookPopupView { id: bookPopup; popup.bookNewImage: bookButton.badgeItem }
        // book end
      }
      // whack-a-cat: the game's window over the board and its stage list. No fever starts and no order
      // is drawn while the window is open; a game that starts ends a fever's tapping.
      WhacACatWindowView {
        id: whacACat
        stagePopup: whacACatStages.popup
        stagePopupSubcanvas: whacACatStages.subcanvas
        modalBannerPopup: modalBanner.banner
        rewardRicePrefab: feverLayer.ricePrefab
      }
      WhacACatStagePopupView { id: whacACatStages }
      Binding { target: fever; property: "whacACatMinigame"; value: whacACat.game }
      Binding { target: orders.rect; property: "whacACatMinigame"; value: whacACat.subcanvas }
      // whack-a-cat end
    }
    // The item detail popup stands over the big popups, as the book opens it.
    NewKelmoPopupView { id: newKelmoPopup }
    // Daily rewards: the calendar and its stash, on the trusted clock, with the menu button's badge.
    DailyRewardPopupView {
      id: dailyRewardPopup
      networkTime: networkTime
      popupButton: dailyRewardPopupButton
      shopPopup: shopPopup.popup
      Binding { target: hub; property: "dailyRewardPopup"; value: dailyRewardPopup.popup }
    }
    // the item quiz: its popup
    KelmoQuizPopupView { id: kelmoQuizPopup }
    // fever: its overlay, then the banner of its countdown and end
    FeverLayer { id: feverLayer; fever: fever }
    ModalBanner { id: modalBanner; blockTarget: stage }
    // friends: the friends window, under the dialogs it opens
    FriendsPopupView { id: friendsPopup; kelmoClient: kelmoClient }
    // friends end
    // Settings: the blur it switches, the clock the cloud save reads, the games-service screens it opens.
    ConfigPopupView {
      id: configPopup
      popup.postprocessingBlur: idleBlur
      popup.networkTime: networkTime
      popup.platformAfterLogin: afterLogin
      // events: the notice button of the settings opens the notice
      popup.noticeManager: noticeManager
      // events end
      popup.serviceGifts: serviceGifts
    }
    // play log: the viewer the settings open; in the editor every new entry redraws it
    KelmoLogViewerView { id: logViewerPopup }
    Binding { target: configPopup.popup; property: "logViewerSubcanvas"; value: logViewerPopup.subcanvas }
    Binding { target: logManager; property: "logViewer"; value: logViewerPopup.viewer }
    // play log end
    PopupLayer { id: popups }
    // The dialog's per-line rows hold the board's own controls: a stop switch per line (on means the line
    // is stopped), and a line's button with, in the custom-count mode, the switch that gives it a count of
    // its own.
    Component {
      id: dialogLineToggle
      KToggle {
        required property int index
        objectName: "dialogLineToggle" + index
        text: stopSwitch.text
        checked: stopSwitch.isOn
        onToggled: (on) => stopSwitch.EnableGatherButton(on)
        GatherButtonPowerDownToggle { id: stopSwitch; coreIndex: index }
      }
    }
    Component {
      id: dialogLineButton
      Row {
        id: lineRow
        required property int index
        spacing: 6
        KToggle {
          objectName: "dialogLineSwitch" + lineRow.index
          anchors.verticalCenter: parent.verticalCenter
          visible: lineButton.toggleVisible
          checked: lineButton.toggleOn
          onToggled: (on) => lineButton.OnToggleValueChanged(on)
        }
        KButton {
          objectName: "dialogLineButton" + lineRow.index
          anchors.verticalCenter: parent.verticalCenter
          text: lineButton.text
          interactable: lineButton.buttonInteractable
          onClicked: lineButton.OnClick()
        }
        CustomSpawnAtOnceButton {
          id: lineButton
          coreIndex: lineRow.index
          Component.onCompleted: SetInitialState(popups.dialog.popup.coreIndexSelectionMode, popups.dialog.popup)
        }
      }
    }
    Binding { target: popups.dialog; property: "lineToggleDelegate"; value: dialogLineToggle }
    Binding { target: popups.dialog; property: "lineButtonDelegate"; value: dialogLineButton }
    // admin: the editor's admin button and panel, over the dialogs; the settings' support uploads go
    // through it
    AdminView {
      id: admin
      admin.saveLoadManager: saveLoadManager
      admin.networkTime: networkTime
      admin.platformAfterLogin: afterLogin
      notificationTest.platformLocalNotification: localNotification
      Binding { target: configPopup.popup; property: "admin"; value: admin.admin }
    }
    // admin end
    LocalServicesSheet { z: 1500 }
    LocalAdOverlay { z: 2000 }
  }
  // The idle blur: the board and its sky captured once, drawn from a picture a 32nd of the window's
  // size, smoothly stretched back over everything. A touch anywhere ends it.
  PostprocessingBlur {
    id: idleBlur
    objectName: "postprocessingBlur"
    enabled: false
    onCaptureRequested: {
      frozenSky.scheduleUpdate()
      frozenBoard.scheduleUpdate()
      reducedX.scheduleUpdate()
      reducedXY.scheduleUpdate()
    }
  }
  Item {
    id: frozenScene
    anchors.fill: parent
    visible: false
    ShaderEffectSource { id: frozenSky; anchors.fill: parent; sourceItem: backgroundImage; live: false }
    ShaderEffectSource { id: frozenBoard; anchors.fill: parent; sourceItem: stage; live: false }
  }
  ShaderEffectSource {
    id: reducedX
    anchors.fill: parent
    visible: false
    sourceItem: frozenScene
    live: false
    smooth: true
    textureSize: Qt.size(Math.max(1, Math.floor(width / 8)), Math.max(1, Math.floor(height / 8)))
  }
  ShaderEffectSource {
    id: reducedXY
    objectName: "idleBlurPicture"
    z: 5000
    anchors.fill: parent
    visible: idleBlur.enableBlur
    sourceItem: reducedX
    live: false
    smooth: true
    textureSize: Qt.size(Math.max(1, Math.floor(width / 32)), Math.max(1, Math.floor(height / 32)))
    MouseArea { anchors.fill: parent }
  }
  AtlasInterceptor {}
}
