import QtQuick

// A picture tiled across its area through a texture rectangle (as UvAnimator gives it): `uvRect`
// counts in tiles, x to the right and y upwards from the bottom edge, so one tile spans
// width / uvRect.width across.
Item {
  id: root
  property url source
  property rect uvRect: Qt.rect(0, 0, 1, 1)

  readonly property real tileWidth: width / Math.max(0.0001, uvRect.width)
  readonly property real tileHeight: height / Math.max(0.0001, uvRect.height)

  function frac(v) { return v - Math.floor(v) }

  clip: true

  Image {
    source: root.source
    fillMode: Image.Tile
    sourceSize.width: Math.ceil(root.tileWidth)
    sourceSize.height: Math.ceil(root.tileHeight)
    // The tile grid's top-left corner: the left edge sits at u = uvRect.x, the top edge at
    // v = uvRect.y + uvRect.height (texture rows run downwards on screen).
    x: -root.frac(root.uvRect.x) * root.tileWidth
    y: (root.frac(root.uvRect.y + root.uvRect.height) - 1) * root.tileHeight
    width: root.width + 2 * root.tileWidth
    height: root.height + 2 * root.tileHeight
  }
}
