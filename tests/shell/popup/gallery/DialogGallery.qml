import QtQuick
import Kelmo
import KelmoGallery

// A developer's gallery of the shared widgets, every dialog variant, the toast, the progress message
// and the banner. The strip of small buttons at the bottom opens each of them.
Item {
  id: scene
  width: 540
  height: 960
  property bool showControls: true

  readonly property var samples: [
    { tabs: ["가게", "도감", "업적"], row: "한번 터치 생성 수량", sub: "업그레이드한 범위 안에서 자유롭게 정할 수 있습니다", toggle: "배경 음악", slider: "효과음" },
    { tabs: ["ショップ", "図鑑", "実績"], row: "ワンタッチ生成数", sub: "アップグレードした範囲内で自由に決められます", toggle: "BGM", slider: "効果音" },
    { tabs: ["商店", "图鉴", "成就"], row: "一次点击生成数量", sub: "可在升级的范围内自由设定", toggle: "背景音乐", slider: "音效" },
    { tabs: ["商店", "圖鑑", "成就"], row: "一次點擊生成數量", sub: "可在升級的範圍內自由設定", toggle: "背景音樂", slider: "音效" },
    { tabs: ["Shop", "Book", "Achievements"], row: "Kelmo made per tap", sub: "Choose freely within what you have upgraded", toggle: "Music", slider: "Sound effects" }
  ]
  readonly property var sample: samples[Theme.languageCode] || samples[4]

  DialogGalleryDriver {
    id: driver
    objectName: "galleryDriver"
    layer: popups
    banner: banner.banner
  }

  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: Theme.skyTop }
      GradientStop { position: 0.6; color: Theme.skyBottom }
    }
  }

  Stage {
    anchors.fill: parent

    Item {
      id: board
      objectName: "galleryBoard"
      x: 20
      y: 40
      width: 500
      height: 780

      KTabBar {
        id: tabs
        objectName: "galleryTabs"
        width: parent.width
        height: 58
        model: scene.sample.tabs
      }
      Panel {
        anchors.top: tabs.bottom
        anchors.topMargin: -4
        width: parent.width
        height: parent.height - tabs.height
        Column {
          anchors.fill: parent
          spacing: 14
          Row {
            spacing: 16
            KToggle {
              objectName: "galleryToggle"
              checked: true
              text: scene.sample.toggle
              width: 220
            }
            Badge { text: "3"; anchors.verticalCenter: parent.verticalCenter }
            Badge { text: "!"; tone: Theme.gem; anchors.verticalCenter: parent.verticalCenter }
          }
          KText { text: scene.sample.slider; font.bold: true }
          KSlider {
            objectName: "gallerySlider"
            width: parent.width
            value: 0.65
          }
          Gauge { width: parent.width; height: 30; value: 0.4 }
          ScrollList {
            objectName: "galleryList"
            width: parent.width
            height: 420
            model: 8
            delegate: ListRow {
              width: ListView.view.width
              title: scene.sample.row + " " + (index + 1)
              subtitle: scene.sample.sub
              iconSource: index % 2 === 0 ? "qrc:/kelmo/shell/dialog/art/RiceBowl.svg"
                                          : "qrc:/kelmo/shell/dialog/art/Gem.svg"
              badge: index === 1 ? "2" : ""
              KButton {
                width: 96
                height: 52
                text: "+" + (index + 1)
                fontSize: Theme.textLarge
              }
            }
          }
        }
      }
    }

    Flow {
      objectName: "galleryControls"
      visible: scene.showControls
      x: 10
      y: 826
      width: 520
      spacing: 4
      Repeater {
        model: driver.shots
        delegate: KButton {
          width: 100
          height: 40
          fontSize: Theme.textSmall
          text: modelData
          onClicked: driver.Show(modelData)
        }
      }
    }

    ModalBanner {
      id: banner
      blockTarget: board
    }
    PopupLayer {
      id: popups
      objectName: "popupLayer"
    }
  }
}
