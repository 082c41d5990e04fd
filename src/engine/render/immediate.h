// Lines and triangles that need no node. They are drawn over everything else, as the main camera sees them.
#pragma once

#include <vector>

#include "engine/core/service.h"
#include "engine/render/material.h"

namespace engine {

class DrawList;

class Immediate : public Service {
 public:
  struct Pen {
    Color color;
    std::shared_ptr<const Material> material;
    bool inPixels = false;  // the points are screen pixels, not places in the world
    float seconds = 0;      // how long the shape stays; 0 is this frame only
  };

  // One pixel wide.
  void Line(Vec3 from, Vec3 to, const Pen& pen) { _shapes.push_back({{from, to}, pen}); }
  void Triangle(Vec3 a, Vec3 b, Vec3 c, const Pen& pen) { _shapes.push_back({{a, b, c}, pen}); }
  size_t ShapeCount() const { return _shapes.size(); }

  // Into a list whose world is the screen's pixels.
  void Draw(DrawList& list) const;

  void OnPhase(Phase phase) override;

 private:
  struct Shape {
    std::vector<Vec3> points;
    Pen pen;
  };

  std::vector<Shape> _shapes;
};

}  // namespace engine
