import QtQuick
import Kelmo
import KelmoSoundTest

// The sound as the board scene declares it, with the clips the build renders.
Item {
  width: 540
  height: 960

  TestRegistry { sound: sound; executionOrder: -100 }

  Sound {
    id: sound
    objectName: "sound"
    buttonClick: "buttonClick.wav"
    kelmoNew: "kelmoNew.wav"
    tadaA: "tadaA.wav"
    softTada: "softTada.wav"
    error: "error.wav"
    snap: "snap.wav"
    normalBgms: ["bgmNormal.wav"]
  }

  MusicSelector { music: MusicSelector.Normal }

  MouseArea {
    objectName: "button"
    x: 20; y: 20; width: 200; height: 80
    onClicked: SoundInstance.PlayButtonClick()
  }
}
