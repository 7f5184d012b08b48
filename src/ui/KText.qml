import QtQuick
import Kelmo

// The game's text: the current language's font, cocoa ink, wrapping at its width. Give it a height
// too and it shrinks to fit before it elides.
Text {
  font.family: Theme.fontFamily
  font.pixelSize: Theme.text
  color: Theme.cocoa
  wrapMode: Text.Wrap
  minimumPixelSize: Theme.textMin
  lineHeight: 1.08
}
