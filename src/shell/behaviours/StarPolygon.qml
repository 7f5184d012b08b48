import QtQuick
import QtQuick.Shapes
import Kelmo

// A star drawn from one distance per vertex (a factor of its radius, vertex 0 straight up), as
// AnimatedStarShape gives them; thick outline in the game's style.
Shape {
  id: star
  property var distances: [1, 0.45, 1, 0.45, 1, 0.45, 1, 0.45, 1, 0.45]
  property color fillColor: Theme.honey
  property color strokeColor: Theme.outline
  property real strokeWidth: Theme.outlineWidth

  implicitWidth: 64
  implicitHeight: 64
  // Smooth edges without a GPU curve renderer.
  layer.enabled: true
  layer.samples: 4

  function vertices() {
    const n = distances.length;
    const r = Math.min(width, height) / 2 - strokeWidth;
    const pts = [];
    for (let i = 0; i <= n; ++i) {
      const k = i % n;
      const a = -Math.PI / 2 + 2 * Math.PI * k / n;
      pts.push(Qt.point(width / 2 + Math.cos(a) * r * distances[k], height / 2 + Math.sin(a) * r * distances[k]));
    }
    return pts;
  }

  ShapePath {
    fillColor: star.fillColor
    strokeColor: star.strokeColor
    strokeWidth: star.strokeWidth
    joinStyle: ShapePath.RoundJoin
    PathPolyline { path: star.vertices() }
  }
}
