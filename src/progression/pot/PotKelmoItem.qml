import QtQuick
import Kelmo

// The magic pot on the board: the legend's look, a lid that drops on for a moment when the pot
// refuses an item, a honey tag under it with the highest level it takes ("Lv.20"), and a puff of
// smoke with sparkles whenever a mutant comes out.
LegendKelmoItem {
  id: root
  kelmo: pot

  PotKelmo {
    id: pot
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    lidImage: lid
    onPoof: poofAnim.restart()
  }
  KelmoDrag { id: drag; kelmo: pot }

  // The lid, shut over the pot's mouth while the pot refuses.
  Image {
    id: lid
    objectName: "potLid"
    visible: false
    // Over the pot's rim, which its picture draws 44 units down, from 13 to 67 across.
    x: 12
    y: 22
    width: 56
    height: 28
    source: Atlas.artUrl("ui/pot_lid.svg")
    sourceSize: Qt.size(112, 56)
    onVisibleChanged: if (visible) clap.restart()
    SequentialAnimation {
      id: clap
      NumberAnimation { target: lid; property: "y"; from: 8; to: 22; duration: 140; easing.type: Easing.InQuad }
      NumberAnimation { target: lid; property: "rotation"; from: -8; to: 0; duration: 160; easing.type: Easing.OutBack }
    }
  }

  // The tag: the highest level the pot takes.
  Rectangle {
    objectName: "potLevelTag"
    visible: pot.coreEfficiencyText !== ""
    anchors.horizontalCenter: parent.horizontalCenter
    y: 76
    width: tagText.implicitWidth + 16
    height: tagText.implicitHeight + 4
    radius: height / 2
    color: Theme.honey
    border.color: Theme.outline
    border.width: 2
    KText {
      id: tagText
      objectName: "potLevelText"
      anchors.centerIn: parent
      text: pot.coreEfficiencyText
      font.pixelSize: Theme.textSmall
      font.bold: true
      wrapMode: Text.NoWrap
    }
  }

  // The puff of a mutant leaving the pot.
  Image {
    id: puff
    anchors.horizontalCenter: parent.horizontalCenter
    y: -10
    width: 70
    height: 70
    source: Atlas.artUrl("ui/poof.svg")
    sourceSize: Qt.size(140, 140)
    opacity: 0
    ParallelAnimation {
      id: poofAnim
      NumberAnimation { target: puff; property: "opacity"; from: 1; to: 0; duration: 650; easing.type: Easing.InQuad }
      NumberAnimation { target: puff; property: "scale"; from: 0.5; to: 1.4; duration: 650; easing.type: Easing.OutQuad }
      NumberAnimation { target: puff; property: "y"; from: 0; to: -34; duration: 650; easing.type: Easing.OutQuad }
      ScriptAction { script: root.flourish() }
    }
  }
}
