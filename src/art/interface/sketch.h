#pragma once

#include <functional>
#include <vector>

#include "engine/base/bitmap.h"

// Flat drawing. A figure is a function that gives a point's distance from its edge, negative inside.
namespace valley::art::sketch {

using Figure = std::function<float(Vec2)>;

Figure Disc(Vec2 center, float radius);
Figure RoundBox(Vec2 center, Vec2 size, float corner = 0);
Figure Stroke(std::vector<Vec2> points, float width);
Figure Polygon(std::vector<Vec2> corners);
Figure Star(Vec2 center, int points, float inner, float outer);

Figure operator+(Figure a, Figure b);
Figure operator-(Figure a, Figure b);
Figure Grown(Figure figure, float by);
// About `pivot`, clockwise as the picture is seen.
Figure Turned(Figure figure, Vec2 pivot, float degrees);

// Lays colour over a picture wherever the figure is. `unit` is how many pixels make one of the figure's
// units, and `ink` is given each point and its depth within the figure.
void Paint(Bitmap& picture, const Figure& figure, const std::function<Color(Vec2, float)>& ink,
           float unit = 1);
void Paint(Bitmap& picture, const Figure& figure, Color color, float unit = 1);

}  // namespace valley::art::sketch
