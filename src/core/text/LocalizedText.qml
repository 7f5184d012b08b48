import QtQuick
import Kelmo

// A label of the game's texts, one line in any screen:
//   LocalizedText { strRef: "합치기"; width: 200 }
// It shows the reference's text in the current language and that language's font, follows every
// language change, and wraps within its width.
Text {
  id: label
  // The reference without its leading backslash: "합치기", or "합치기#2" for the second variant.
  property string strRef
  // The component behind it, for a template's text collector that lists its labels by hand.
  readonly property QtObject localizer: staticText

  font.family: staticText.languageFont !== "" ? staticText.languageFont : Theme.fontFamily
  font.pixelSize: Theme.text
  color: Theme.cocoa
  wrapMode: Text.Wrap

  StaticLocalizedText {
    id: staticText
    text: label
    strRef: label.strRef
  }
}
