import QtQuick
import Kelmo

// The current-events button of the menu along the board's foot: a round festival icon whose badge
// lights while a live event raises what the board earns, and a little balloon that floats and rocks
// beside it. A tap lists the events that run.
Item {
  id: root
  // The scene's trusted clock and fever, which the multipliers are read from.
  property NetworkTime clock
  property FeverManager feverSource

  // Room for the balloon beside the button, so that the next button of the menu keeps clear of it.
  width: button.width + 22
  height: button.height

  CurrentEventButton {
    id: logic
    networkTime: root.clock
    feverManager: root.feverSource
  }
  CurrentEventPopupUtil {
    id: popupUtil
    eventOnSprite: "Sprites/Icons/event_on"
    eventOffSprite: "Sprites/Icons/event_off"
    waitSprite: "Sprites/Icons/event_wait"
    networkTime: root.clock
    feverManager: root.feverSource
  }

  MenuButton {
    id: button
    objectName: "currentEventButton"
    iconSource: Atlas.artUrl("icons/button_events.svg")
    labelStrRef: "이벤트"
    badgeVisible: logic.newIconVisible
    onClicked: popupUtil.Open()
  }

  // Tied beside the button's picture; the animation floats it up from here.
  Image {
    id: balloon
    objectName: "eventBalloon"
    x: button.width - 4
    y: 2
    z: 1
    width: 26
    height: 44
    transformOrigin: Item.Bottom
    source: Atlas.artUrl("ui/event_balloon.svg")
    sourceSize: Qt.size(52, 88)
    EventBalloonAnim { rectTransform: balloon }
  }
}
