/*
 * Builds a test scene out of plain blocks, a walker, a guard and a few buttons. Fixed blocks come
 * first, then the navigation is baked, then the moving figures and the widgets are added. The Bell
 * button and the Gate script write to one YardLog shared through the engine, where the tests read
 * it.
 */
#include "drive/yard.h"

#include "art/kit/mesh_builder.h"
#include "art/kit/palette.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/walking_body.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets.h"

namespace valley {
namespace {

// Moves its object by two joysticks, which BuildYard must set before the first frame, as they are
// used without a check.
struct Walker final : Script {
  Handle<Joystick> move, look;

  void OnFrame() override {
    const float delta = GetTime().Delta();
    // The stick's up and down become forward and back on the ground.
    const Vec3 step{move->Direction().x, 0, move->Direction().y};
    // The step is turned by the current rotation, so forward is where the walker faces. The
    // scaling by frame time makes 5 units and 100 degrees a second at full stick, whatever the
    // frame rate.
    Object().Place(Position() + Object().Rotation() * step * 5.f * delta,
                   Yaw(look->Direction().x * 100 * delta) * Object().Rotation());
  }
};

struct Gate final : Script {
  void OnTriggerEnter(Collider& other) override {
    // The name is taken from the root, so a collider on a child counts as the whole figure.
    GetEngine().Shared<YardLog>().throughGate.push_back(other.Root().Name());
  }
};

// The foot is the middle of the underside. Mesh and collider are both raised by half the height to
// match: the ground, with its foot at -1 and a height of 1, has its top at 0.
SceneObject& AddBlock(Scene& scene, std::string name, Vec3 foot, Vec3 size, Color color) {
  SceneObject& block = scene.Create(std::move(name), foot);
  art::MeshBuilder builder;
  builder.Box(size, color, kUp * size.y * 0.5f);
  block.Add<MeshRenderer>(builder.Finish());
  block.Add<BoxCollider>(size, kUp * size.y * 0.5f);
  return block;
}

// The object is named after its caption, so Bell can be found by that or as BellButton.
Button& AddButton(SceneObject& parent, const std::string& caption, Vec2 offset) {
  SceneObject& button = CreateWidget(parent, caption + "Button", Anchor::kTop, offset, {140, 56});
  button.Add<Image>(art::palette::kWoodDark);
  CreateWidget(button, "Label").Add<Text>(caption);
  return button.Add<Button>();
}

void BuildYard(Scene& scene, const ReportProgress&) {
  scene.Create("Sun", Vec3(0), FromEuler({40, 30, 0})).Add<SunLight>();
  scene.Create("Air").Add<Atmosphere>();
  AddBlock(scene, "Ground", {0, -1, 0}, {40, 1, 40}, art::palette::kGrass);
  AddBlock(scene, "Wall", {0, 0, 6.5f}, {8, 2.5f, 1}, art::palette::kTile);
  AddBlock(scene, "Slope", {10, 0, 0}, {12, 1, 4}, art::palette::kDirt).SetEuler({0, 0, 15});
  // Baked when the ground, wall and slope stand, but before the guard exists, so that it does not
  // become an obstacle in its own way.
  scene.GetNavigation().Bake();

  SceneObject& guard = AddBlock(scene, "Guard", {-3, 0, 3}, {0.6f, 1.8f, 0.6f}, art::palette::kBlue);
  const Handle<NavAgent> agent = guard.Add<NavAgent>();
  SceneObject& gate = scene.Create("Gate", {0, 1.5f, 10});
  // The sphere lies about the guard's goal, so arriving there means entering it. As a trigger it
  // reports the guard without stopping it.
  gate.Add<SphereCollider>(1).SetTrigger(true);
  gate.Add<Gate>();

  SceneObject& canvas = scene.Create("Canvas");
  canvas.Add<Canvas>();
  SceneObject& player = scene.Create("Walker");
  // The box reaches from 0.07 to 1.83 above the feet, which leaves a small gap over the ground.
  player.Add<BoxCollider>(Vec3(0.6f, 1.76f, 0.6f), kUp * 0.95f);
  player.Add<WalkingBody>();
  SceneObject& eyes = player.CreateChild("Eyes");
  eyes.SetLocalPosition(kUp * 1.56f);
  eyes.Add<Camera>();
  Walker& walker = player.Add<Walker>();
  walker.move =
      CreateWidget(canvas, "Move", Anchor::kBottomLeft, {40, 40}, Vec2(180)).Add<Joystick>(StickRole::Move);
  walker.look =
      CreateWidget(canvas, "Look", Anchor::kBottomRight, {-40, 40}, Vec2(180)).Add<Joystick>(StickRole::Look);

  // The handle is captured by value, since the local variable is gone by the time of a click.
  AddButton(canvas, "Bell", {-160, -20}).OnClick([agent] {
    ++agent->GetEngine().Shared<YardLog>().bells;
    agent->SetDestination({0, 0, 10});
  });
  // Using an empty handle fails on purpose, so that a test can see an error thrown from a click.
  AddButton(canvas, "Say \"Привіт\"", {160, -20}).OnClick([] { ObjectHandle()->Destroy(); });
  Button& menu = AddButton(canvas, "Menu", {0, -20});
  // Made after the three buttons, which it covers while it is open.
  const ObjectHandle window = CreateWidget(canvas, "Window");
  window->SetActive(false);
  window->Add<Image>(kBlack.WithAlpha(0.5f));
  menu.OnClick([window] { window->SetActive(true); });
  // A child of the window, so it is shown and hidden along with it.
  AddButton(*window, "Close", {0, -300}).OnClick([window] { window->SetActive(false); });
}

}  // namespace

void StartYard(Engine& engine) {
  engine.AddScene("Yard", BuildYard);
  engine.LoadScene("Yard");
}

}  // namespace valley
