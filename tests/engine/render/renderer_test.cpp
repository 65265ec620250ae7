/*
 * Draws small scenes into a hidden window and compares single pixels with colours worked out by
 * hand. Each test fills the scene through Show, then calls Shoot or Middle, which draw, keep the
 * statistics and read the picture back. Squares glow fully unless told otherwise and so show their
 * own colour whatever the light; those with no glow are there to test lighting. Pixel rows count
 * downwards, so what lies higher in the world has a smaller y.
 */
#include "engine/render/renderer.h"

#include "engine/animation/animator.h"
#include "engine/host/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/scenery.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace valley {
namespace {

constexpr int kSide = 100;

MeshRef Square(float side, Color color, uint8_t glow = 255) {
  auto mesh = std::make_shared<Mesh>();
  AddSquare(*mesh, Vec3(0), side, color, glow);
  return mesh;
}

// A camera at the origin under a black, clear sky. Ten units ahead, one unit is five pixels.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    display.size = {kSide, kSide};
    camera.fieldOfView = 90;
    air.zenith = air.horizon = kBlack;
    // With no sun or lamp, white that does not glow shows at 0.2 of its brightness.
    air.skyLight = air.groundLight = kWhite.Shaded(0.2f);
    air.hazeStart = 1000;
    air.hazeHalfway = 2000;
  }

  MeshRenderer& Show(Model model, Vec3 position, Material material = {}) {
    return GetScene().Create("Shown", position).Add<MeshRenderer>(std::move(model), material);
  }
  // Grey ground, seen from ten units above the origin.
  void LookDownOnGround(float side) {
    const Quat down = FromEuler({90, 0, 0});
    camera.Object().Place({0, 10, 0}, down);
    Show(Square(side, kWhite, 0), Vec3(0)).Object().SetRotation(down);
  }
  Bitmap Shoot(float between = 1) {
    stats = renderer.Draw(GetScene(), overlay, display, between);
    return renderer.ReadPicture(display.size);
  }
  Rgba8 Middle(float between = 1) { return Shoot(between).At(kSide / 2, kSide / 2); }

  // Declared before the renderer, so that the window exists when the renderer is built and is
  // still there when it is destroyed.
  GlWindow window{{.size = {kSide, kSide}, .withoutDisplay = true}};
  Renderer renderer;
  Display display;
  DrawList overlay;
  RenderStats stats;
  Camera& camera = GetScene().Create("Camera").Add<Camera>();
  Atmosphere& air = GetScene().Create("Air").Add<Atmosphere>();
};

TEST_F(RendererTest, SpaceIsLeftHandedAndOnlyFrontsAreSeen) {
  Show(Square(2, kPureRed), {6, 0, 10});
  Show(Square(2, kPureGreen), {0, 6, 10});
  // Mirroring reverses the winding of the triangles, which would turn the front into a back if the
  // renderer did not allow for it.
  Show(Square(2, kPureBlue), {-6, 0, 10}).Object().SetLocalScale({-1, 1, 1});
  Show(Square(2, kWhite), {0, 0, 10}).Object().SetRotation(Yaw(180));
  const Bitmap picture = Shoot();
  EXPECT_THAT(picture.At(80, 50), Shows(kPureRed));
  EXPECT_THAT(picture.At(50, 20), Shows(kPureGreen));
  EXPECT_THAT(picture.At(20, 50), Shows(kPureBlue)) << "a mirrored mesh keeps its front";
  EXPECT_THAT(picture.At(50, 50), Shows(kBlack));
}

TEST_F(RendererTest, SceneryLevelsFollowDistanceAndQuality) {
  auto scenery = std::make_shared<Scenery>();
  const Model model{{Square(20, kPureRed), 20}, {Square(20, kPureGreen), 60}};
  // A piece with a much shorter range comes first, so the cases below fail if its range is applied
  // to the other piece.
  scenery->pieces.push_back({std::make_shared<Model>(Square(0.1f, kWhite), 1), {{1, 0, 0}}});
  scenery->pieces.push_back({std::make_shared<Model>(model)});
  GetScene().Create("Scenery").Add<SceneryRenderer>(scenery);
  const struct {
    float distance;
    Quality quality;
    // The red level ends at 20 and the green at 60 in medium quality. Low quality brings these
    // limits nearer and high quality moves them out, so red is gone at 19 in one and still there
    // at 21 in the other.
    Color seen;
  } cases[] = {{19, Quality::Medium, kPureRed}, {21, Quality::Medium, kPureGreen},
               {61, Quality::Medium, kBlack},   {19, Quality::Low, kPureGreen},
               {21, Quality::High, kPureRed},   {61, Quality::High, kPureGreen}};
  for (const auto& [distance, quality, seen] : cases) {
    SCOPED_TRACE(distance);
    camera.Object().SetPosition({0, 0, -distance});
    display.quality = quality;
    EXPECT_THAT(Middle(), Shows(seen));
  }
}

TEST_F(RendererTest, CopiesShareACallAndWhatIsOutOfSightCostsNothing) {
  Shoot();
  // What an empty scene costs is taken off below, so that the squares alone are counted.
  const RenderStats empty = stats;
  const MeshRef square = Square(1, kWhite);
  for (const float x : {-2, 0, 2, 40}) Show(square, {x, 0, 10});
  Show(square, {0, 0, -10});
  Show(square, {0, 2, 10}).SetEnabled(false);
  Show(square, {0, 4, 10}).Object().SetLayer(Layer::IgnoreRays);
  camera.layers = {Layer::Default};
  Shoot();
  // Three squares of two triangles remain: the others are beyond the edge of the view, behind the
  // camera, disabled or on a layer that the camera leaves out.
  EXPECT_EQ(stats.triangles - empty.triangles, 3 * 2);
  EXPECT_EQ(stats.drawCalls - empty.drawCalls, 1);
}

TEST_F(RendererTest, WhatIsInTheHandIsInFrontOfTheWorld) {
  // The red square is nearer, so by depth alone it would hide the green one.
  Show(Square(1, kPureRed), {0, 0, 0.3f});
  Show(Square(1, kPureGreen), {0, 0, 1}, {.inHand = true});
  EXPECT_THAT(Middle(), Shows(kPureGreen));
}

TEST_F(RendererTest, HazeIsHalfAtItsHalfwayDistance) {
  air.horizon = kPureBlue;
  air.hazeStart = 10;
  air.hazeHalfway = 100;
  MeshRenderer& shown = Show(Square(8, kPureRed), {0, 0, 100});
  EXPECT_THAT(Middle(), Shows(Color{0.5f, 0, 0.5f}));
  shown.material.hazy = false;
  EXPECT_THAT(Middle(), Shows(kPureRed));
}

TEST_F(RendererTest, OnlyHighQualityCastsShadowsAndLitGroundStaysClean) {
  LookDownOnGround(200);
  SunLight& sun = GetScene().Create("Sun", Vec3(0), FromEuler({30, 90, 0})).Add<SunLight>();
  sun.color = kWhite;
  sun.shadowBias = -1;
  // An upright square that faces the sun; its shadow lies from x = 0 to about 7.
  Show(Square(4, kWhite), {0, 2, 0}).Object().SetRotation(Yaw(90));
  // The sun comes in 30 degrees above the ground and adds sin 30 = 0.5 to the 0.2 of the sky. In
  // shadow a quarter of that stays: 0.2 + 0.125.
  const Color lit = kWhite.Shaded(0.7f), shaded = kWhite.Shaded(0.325f);
  EXPECT_THAT(Shoot().At(70, 50), Shows(lit));

  display.quality = Quality::High;
  const Bitmap picture = Shoot();
  EXPECT_THAT(picture.At(70, 50), Shows(shaded));
  // The top 25 rows show ground at z = 5 to 10, well away from the shadow of a square 4 wide, so
  // any speck there is false.
  EXPECT_THAT(std::span(picture.pixels).first(25 * kSide), testing::Each(Shows(lit)));

  camera.Object().SetPosition({5, 2, 0});
  EXPECT_THAT(Middle(), Shows(shaded)) << "the caster is out of view";
}

TEST_F(RendererTest, AGroundShadowShowsOnASlope) {
  LookDownOnGround(200);
  // Has to come before the next Show, since that object is named "Shown" as well.
  GetScene().Find("Shown")->SetRotation(FromEuler({78, 0, 0}));
  Show(Square(1, kWhite), Vec3(0), {.groundShadow = 2});
  const Bitmap picture = Shoot();
  // One unit uphill and one downhill of the middle, each compared with open ground in its own row.
  for (const int y : {45, 55}) EXPECT_LT(picture.At(50, y).r, picture.At(5, y).r - 10) << y;
}

TEST_F(RendererTest, UndergroundThereIsOnlyLamplightAndNothingOfTheOutside) {
  GetScene().Create("Sun").Add<SunLight>();
  Atmosphere& crypt = GetScene().Create("Crypt").Add<Atmosphere>(air);
  crypt.region = {Vec3(-20), Vec3(20)};
  crypt.underground = true;
  Show(Square(200, kPureGreen), {0, 0, 30});
  Show(Square(2, kWhite, 0), {0, 0, 10});
  PointLight& lamp = GetScene().Create("Lamp", {0, 0, 7}).Add<PointLight>();
  lamp.color = kPureRed;

  const Bitmap inside = Shoot();
  EXPECT_GT(inside.At(50, 50).r, 200);
  // 0.2 of 255 is 51: the red lamp adds no green, and the sun must not either.
  EXPECT_NEAR(inside.At(50, 50).g, 51, 2);
  EXPECT_THAT(inside.At(10, 10), Shows(kBlack));
  // The lamp is 3 from the square, so with this range its light falls short.
  lamp.range = 2;
  EXPECT_THAT(Middle(), Shows(kWhite.Shaded(0.2f)));
  camera.Object().SetPosition({0, 0, -25});
  // From outside the region the far wall shows, although the white square in the crypt stands in
  // front of it.
  EXPECT_THAT(Middle(), Shows(kPureGreen));
}

TEST_F(RendererTest, AFigureTakesThePoseOfItsAnimator) {
  auto clip = std::make_shared<Clip>();
  clip->tracks = {{}, {{0, {.rotation = FromEuler({0, 0, 180})}}}};
  const Rig rig{{{"Root"}, {"Arm", 0}}, {{ClipState("Raised"), clip}}};
  auto mesh = std::make_shared<Mesh>();
  AddSquare(*mesh, {0, -6, 0}, 2, kPureRed);
  // Done before the green square is added, so that only the red one hangs on the arm. The half
  // turn brings it from 6 below to 6 above, which is row 20.
  for (Vertex& vertex : mesh->vertices) vertex.joint = 1;
  AddSquare(*mesh, {6, 0, 0}, 2, kPureGreen);
  SceneObject& figure = GetScene().Create("Figure", {0, 0, 10});
  figure.Add<Animator>(std::make_shared<Rig>(rig));
  figure.CreateChild("Body").Add<FigureRenderer>(Model(mesh));
  RunFrames(1);
  const Bitmap picture = Shoot();
  EXPECT_THAT(picture.At(50, 20), Shows(kPureRed));
  EXPECT_THAT(picture.At(80, 50), Shows(kPureGreen));
}

TEST_F(RendererTest, MovementIsInterpolatedButTeleportsAndNewcomersAreNot) {
  SceneObject& mover = Show(Square(1, kPureRed), {-2, 0, 10}).Object();
  renderer.RememberPlaces(GetScene());
  mover.SetPosition({2, 0, 10});
  Show(Square(1, kPureGreen), {0, 6, 10});
  // Halfway from -2 to 2 is 0, the middle of the picture.
  EXPECT_THAT(Middle(0.5f), Shows(kPureRed));
  EXPECT_THAT(Shoot(0.5f).At(50, 20), Shows(kPureGreen));
  camera.Object().SetPosition({4, 0, 0});
  // The camera is interpolated too: halfway to 4 it is at 2, so the mover at 0 appears 2 units to
  // the left, at 50 - 10 = 40.
  EXPECT_THAT(Shoot(0.5f).At(40, 50), Shows(kPureRed));
  camera.Object().SetPosition(Vec3(0));
  mover.SetPosition({8, 0, 10});
  // Ten units in one step count as a teleport. Interpolated, the square would be at 3, which is
  // column 65, not 90.
  EXPECT_THAT(Shoot(0.5f).At(90, 50), Shows(kPureRed));
}

TEST_F(RendererTest, SmokeCoversWhatIsBehindItButNotWhatIsInFront) {
  // Equal sizes and colours at start and end make each particle look the same whatever its age.
  const ParticleStyle smoke{.rate = 100,
                            .velocity = Vec3(0),
                            .startSize = 3,
                            .endSize = 3,
                            .startColor = kPureBlue,
                            .endColor = kPureBlue,
                            .glows = false};
  GetScene().Create("Smoke", {0, 0, 10}).Add<ParticleEmitter>(smoke);
  SceneObject& wall = Show(Square(8, kPureRed), {0, 0, 12}).Object();
  EXPECT_THAT(Middle(), Shows(kPureBlue));
  wall.SetPosition({0, 0, 8});
  EXPECT_THAT(Middle(), Shows(kPureRed));
}

TEST_F(RendererTest, TheOverlayBlendsInOrderWithoutFringes) {
  camera.SetEnabled(false);
  // The lower pixel is fully clear but green, so filtering between the two would let green bleed
  // in unless colours are weighted by their alpha.
  auto edge = std::make_shared<Bitmap>(PixelSize(1, 2), kPureGreen.WithAlpha(0));
  edge->At(0, 0) = Rgba8::From(kPureRed);
  overlay.quads = {{.area = {{0, 0}, {20, 20}}, .color = kPureBlue},
                   {.area = {{0, 0}, {10, 10}}, .color = kPureRed.WithAlpha(0.5f)},
                   {.area = {{40, 0}, {60, 99}}, .bitmap = edge},
                   {.area = {{80, 0}, {99, 8}}, .uv = {{0, 0}, {1, 4}}, .bitmap = edge}};
  const Bitmap picture = Shoot();
  EXPECT_THAT(picture.At(5, 5), Shows(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(picture.At(50, 0), Shows(kPureRed));
  EXPECT_THAT(picture.At(50, 49), Shows(kPureRed.Shaded(0.5f))) << "nothing of the clear pixel's green";
  EXPECT_THAT(picture.At(90, 6), Shows(kPureRed)) << "repeated";
  EXPECT_THAT(picture.At(90, 7), Shows(kBlack));
}

TEST_F(RendererTest, AShrunkBitmapIsAveraged) {
  auto dots = std::make_shared<Bitmap>(PixelSize(64), kBlack);
  for (size_t i = 0; i < dots->pixels.size(); i += 4) dots->pixels[i] = Rgba8::From(kWhite);
  // Shrunk from 64 to 8, each screen pixel covers 64 of the bitmap's, of which every fourth, 16 in
  // all, is white.
  overlay.quads = {{.area = {{46, 46}, {54, 54}}, .bitmap = dots}};
  EXPECT_THAT(Middle(), Shows(kWhite.Shaded(0.25f)));
}

TEST_F(RendererTest, ANewMeshAtAnOldAddressIsDrawnAfresh) {
  Mesh storage;
  MeshRenderer& shown = Show({}, {0, 0, 10});
  for (const Color color : {kPureRed, kPureGreen}) {
    storage = *Square(2, color);
    // The deleter does nothing because storage lives on the stack. Both rounds pass the same
    // address, so a renderer that knew meshes by address alone would show red again in the second.
    shown.model = Model(MeshRef(&storage, [](const Mesh*) {}));
    EXPECT_THAT(Middle(), Shows(color));
  }
}

}  // namespace
}  // namespace valley
