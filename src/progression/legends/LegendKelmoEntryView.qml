import QtQuick
import Kelmo

// One cell of the legend tab, sized by its grid: a cream card with a golden rim, the legend's picture
// on paper over a soft glow (a dark silhouette under a padlock while it is still a recipe), its name
// or recipe number, and at the foot either what the recipe still needs and how far its research has
// come, or the switch that brings the legend onto the board or puts it in the stash.
Item {
  id: cell
  objectName: "legendKelmoEntry" + entry.recipeNumber
  implicitWidth: 156
  implicitHeight: 216
  readonly property alias entry: entry
  LegendKelmoEntry { id: entry; objectName: "legendKelmoEntry" }

  Rectangle {
    id: card
    anchors.fill: parent
    anchors.margins: 4
    radius: Theme.radius
    color: Theme.cream
    border.color: entry.silhouetteVisible ? Theme.outline : Theme.honeyDeep
    border.width: Theme.outlineWidth
    scale: tap.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs } }

    MouseArea {
      id: tap
      objectName: "legendKelmoEntryTap"
      anchors.fill: parent
      onClicked: entry.Open()
    }

    Rectangle {
      id: frame
      anchors { top: parent.top; left: parent.left; right: parent.right; margins: 8 }
      // Shorter than a costume's, leaving room for a recipe's two conditions in any language.
      height: width * 0.6
      radius: Theme.radiusSmall
      color: Theme.paper
      border.color: Theme.creamDeep
      border.width: 2
      Image {
        anchors.centerIn: parent
        width: parent.height * 1.1
        height: width
        visible: !entry.silhouetteVisible
        source: Atlas.artUrl("ui/reward_glow.svg")
        sourceSize: Qt.size(192, 192)
        opacity: 0.55
      }
      Image {
        id: picture
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 6
        height: width
        source: entry.imageSprite !== "" ? Atlas.spriteUrl(entry.imageSprite) : ""
        sourceSize: Qt.size(192, 192)
        fillMode: Image.PreserveAspectFit
        visible: !entry.silhouetteVisible
      }
      TintedImage {
        objectName: "legendKelmoSilhouette"
        anchors.fill: picture
        source: picture.source
        sourceSize: picture.sourceSize
        // A shadow of the creature: its shape in the outline's brown, softened over the paper.
        tint: Theme.outline
        opacity: 0.55
        visible: entry.silhouetteVisible
      }
    }

    Image {
      objectName: "legendKelmoLockLocked"
      visible: entry.lockLockedVisible
      anchors { right: frame.right; top: frame.top; margins: -6 }
      width: 34; height: 34
      source: Atlas.artUrl("icons/lock.svg")
      sourceSize: Qt.size(68, 68)
    }
    Image {
      objectName: "legendKelmoLockOpened"
      visible: entry.lockOpenedVisible
      anchors { right: frame.right; top: frame.top; margins: -6 }
      width: 34; height: 34
      source: Atlas.artUrl("icons/lock_open.svg")
      sourceSize: Qt.size(68, 68)
    }

    KText {
      id: name
      objectName: "legendKelmoName"
      anchors { top: frame.bottom; topMargin: 2; left: parent.left; right: parent.right; margins: 8 }
      height: 32
      text: entry.nameText
      font.pixelSize: Theme.textSmall
      font.bold: true
      fontSizeMode: Text.Fit
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      maximumLineCount: 2
      elide: Text.ElideRight
    }

    Rectangle {
      objectName: "legendKelmoProgress"
      visible: entry.progressVisible
      anchors { top: name.bottom; topMargin: 2; bottom: parent.bottom; left: parent.left; right: parent.right; margins: 8 }
      radius: Theme.radiusSmall
      color: Theme.creamDeep
      KText {
        objectName: "legendKelmoProgressText"
        anchors.fill: parent
        anchors.margins: 4
        text: entry.progressText
        font.pixelSize: Theme.textSmall
        lineHeight: 1
        fontSizeMode: Text.Fit
        // Two conditions take two lines; they shrink a little further than a single line would.
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.cocoaSoft
      }
    }
    KToggle {
      id: toggle
      objectName: "legendKelmoToggle"
      visible: entry.toggleButtonVisible
      anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
      checked: entry.toggleOn
      // The cell may refuse (no room on the board); the switch then shows what the cell says.
      onToggled: (on) => {
        entry.Toggle(on)
        checked = Qt.binding(() => entry.toggleOn)
      }
    }
  }
}
