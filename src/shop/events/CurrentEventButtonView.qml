import QtQuick
import Kelmo

// The current-events button of the menu along the board's foot: a round festival icon whose badge
// lights while a live event raises what the board earns, and a little balloon that floats and rocks
// beside it. A tap lists the events that run.
Item {
  id: root
  property NetworkTime networkTime
  property FeverManager feverManager

  width: button.width
  height: button.height

  CurrentEventButton {
    id: logic
    networkTime: root.networkTime
    feverManager: root.feverManager
  }
  CurrentEventPopupUtil {
    id: popupUtil
    eventOnSprite: "Sprites/Icons/event_on"
    eventOffSprite: "Sprites/Icons/event_off"
    waitSprite: "Sprites/Icons/event_wait"
    networkTime: root.networkTime
    feverManager: root.feverManager
  }

  MenuButton {
    id: button
    objectName: "currentEventButton"
    iconSource: Atlas.artUrl("icons/button_events.svg")
    labelStrRef: "이벤트"
    badgeVisible: logic.newIconVisible
    onClicked: popupUtil.Open()
  }

  // Tied to the button's shoulder; the animation moves it from here.
  Image {
    id: balloon
    objectName: "eventBalloon"
    x: root.width - 16
    y: -24
    z: 1
    width: 26
    height: 44
    transformOrigin: Item.Bottom
    source: Atlas.artUrl("ui/event_balloon.svg")
    sourceSize: Qt.size(52, 88)
    EventBalloonAnim { rectTransform: balloon }
  }
}
