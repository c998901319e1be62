/*
 * Moves the new home's camera and turns taps on buildings into an opened function, a locked notice
 * or a pop-up of function buttons. Swipes and jumps write a world-space TargetPos, and FixedUpdate
 * is where the camera then moves to it. Taps find a building by raycast or by id, remember it as
 * the current one and hand its row and a screen point to the UI helper. ShowNpcFunctions decides
 * from a row what to show, and the pop-up view clones its template once per function shown. A
 * button opens its function and closes the pop-up.
 */
#include "home/homenew/HomeNewCameraController.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "home/HomeCameraController.h"
#include "home/HomeSoldierInstance.h"
#include "home/NpcData.h"
#include "home/homenew/HomeNewNpcInstance.h"
#include "home/homenew/HomeNewProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/FunctionIcon.h"
#include "ui/util/UIUtil.h"

namespace Zel::HomeNew::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Home::Model::NpcData;
using Model::HomeNewNpcInstance;
using Model::HomeNewProxy;

thread_local HomeNewCameraController* HomeNewCameraController::instance = nullptr;

namespace {
// The text takes two arguments, the building's name and then a level; both refusals in
// ShowNpcFunctions fill it that way.
constexpr uint32_t kLockedWord = 10040410;

// Falls back to the main camera while the layout has assigned none. The result can still be null,
// so callers check it before use.
Engine::Camera* CameraOf(const Engine::Ref<Engine::Camera>& camera) {
    return camera.get() ? camera.get() : Engine::Camera::main();
}
}  // namespace

// False means either an unknown key or a homeCamera value that left the reference unassigned.
bool HomeNewCameraController::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "homeCamera") {
        homeCamera = value.ComponentAt<Engine::Camera>();
        return homeCamera.assigned();
    }
    return false;
}

void HomeNewCameraController::Awake() {
    Engine::ClaimSingleton(instance, this, "HomeNewCameraController must be singleton");
    const Game::GameData& data = Game::GameData::GetGameData();
    dragSpeed = data.HomeNewCameraSpeed;
    // The casts drop the fraction towards zero, so a configured 12.7 becomes 12 and -12.7 becomes
    // -12.
    leftLimit = static_cast<int>(data.HomeNewLeftLimit);
    rightLimit = static_cast<int>(data.HomeNewRightLimit);
    if (Engine::Camera* camera = CameraOf(homeCamera)) {
        camera->gameObject()->localPosition(data.HomeNewCameraLocation);
        // Read back as a world position because FixedUpdate compares it with one. Without this the
        // camera would drift from its configured place towards the default TargetPos on the first
        // steps.
        TargetPos = camera->gameObject()->position();
    }
}

void HomeNewCameraController::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void HomeNewCameraController::OnEnable() {
    // m_listening pairs one Add with one Remove, so a repeated enable cannot register the handlers
    // twice.
    if (m_listening)
        return;
    m_listening = true;
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTap.Add(this, &HomeNewCameraController::OnTap);
    touch.onTouchMove.Add(this, &HomeNewCameraController::OnSwipe);
}

void HomeNewCameraController::OnDisable() {
    if (!m_listening)
        return;
    m_listening = false;
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTap.Remove(this, &HomeNewCameraController::OnTap);
    touch.onTouchMove.Remove(this, &HomeNewCameraController::OnSwipe);
}

void HomeNewCameraController::OnSwipe(Engine::Vector2 screen, Engine::Vector2 delta) {
    Engine::UITouch& touch = Engine::UITouch::Get();
    // A finger over the UI belongs to the UI, and movement without a press is no drag.
    if (touch.IsHitUI(screen) || !touch.isPressed())
        return;
    Engine::Camera* camera = CameraOf(homeCamera);
    if (!camera)
        return;
    // The drag starts from where the camera is now, not from the old TargetPos, so easing still
    // outstanding is replaced rather than added to. With the camera at x 10 and a delta of 4 the
    // new target is x 6: the camera moves against the finger and the scene seems to follow it.
    const Engine::Vector3 at = camera->gameObject()->position();
    float x = at.x - delta.x;
    x = std::min(x, static_cast<float>(rightLimit));
    // The left limit is applied last and therefore wins if the limits are crossed: with left 5 and
    // right 3 the result is 5.
    x = std::max(x, static_cast<float>(leftLimit));
    TargetPos = {x, at.y, at.z};
}

void HomeNewCameraController::FixedUpdate() {
    Engine::Camera* camera = CameraOf(homeCamera);
    if (!camera)
        return;
    Engine::SceneObject* cam = camera->gameObject();
    // A requested jump is used up in one step and skips the easing; later steps ease again.
    if (isChangeCamera) {
        isChangeCamera = false;
        // Lerp covers a fraction of the remaining gap, so the camera slows as it arrives. With a
        // dragSpeed of 5 and a step of 0.02 the fraction is 0.1, and a gap of 10 shrinks to 9.
        // Within 0.1 of the target it stops, which ends an approach that would otherwise never
        // quite finish.
        cam->position(TargetPos);
    } else if (Engine::Vector3::Distance(cam->position(), TargetPos) > 0.1f) {
        cam->position(
            Engine::Vector3::Lerp(cam->position(), TargetPos, Engine::Time::deltaTime() * dragSpeed));
    }
}

void HomeNewCameraController::OnTap(Engine::Vector2 screen) {
    if (Engine::UITouch::Get().IsHitUI(screen))
        return;
    Engine::Camera* camera = CameraOf(homeCamera);
    if (!camera)
        return;
    Engine::RaycastHit hit;
    // Colliders outside the "Default" layer are ignored, so a building's box has to be on that
    // layer to be tapped.
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay({screen.x, screen.y, 0}), hit,
                                  Engine::Physics::Infinity, Engine::LayerMask::GetMask({"Default"})))
        return;
    if (hit.tag() == "Hero") {
        // The town's walking players stroll in the new home too: a tap on one opens his card, as in the town.
        for (Engine::SceneObject* o = hit.gameObject(); o; o = o->parent())
            if (auto* figure = o->GetComponent<Home::HomeSoldierInstance>()) {
                Home::Controller::HomeCameraController::ClickPlayer(*figure);
                break;
            }
        // A "Hero" hit ends here even if no parent carries a figure; it is not tried as a
        // building.
        return;
    }
    if (hit.tag() != HomeNewNpcInstance::TAG)
        return;
    HomeNewNpcInstance* building = nullptr;
    // The collider may sit on a child, so the search climbs from the hit object and stops at the
    // nearest building.
    for (Engine::SceneObject* o = hit.gameObject(); o && !building; o = o->parent())
        building = o->GetComponent<HomeNewNpcInstance>();
    if (!building || !building->npcData)
        return;
    _currentClickedNPC = building;
    UI::UIUtil::ShowNpcSubFuncView(*building->npcData,
                                   camera->WorldToScreenPoint(hit.gameObject()->position()));
}

// Does for an id what OnTap does for a screen point; the building's own "Tap" message arrives
// here. The point is projected from the building itself instead of from the object a ray hit.
void HomeNewCameraController::ClickNpcBuilding(uint32_t npcId) {
    HomeNewProxy* home = HomeNewProxy::Instance();
    HomeNewNpcInstance* building = home ? home->GetNpcById(npcId) : nullptr;
    if (!building || !building->npcData) {
        MDebug::LogWarning("找不到npc");
        return;
    }
    _currentClickedNPC = building;
    Engine::Camera* camera = CameraOf(homeCamera);
    const Engine::Vector3 world = building->gameObject()->position();
    UI::UIUtil::ShowNpcSubFuncView(*building->npcData, camera ? camera->WorldToScreenPoint(world) : world);
}

// Brings the building into view at once: isChangeCamera makes the next FixedUpdate jump to
// TargetPos. Height and depth stay as they are, only x follows the building.
void HomeNewCameraController::ChangeCameraToNpcObj(uint32_t npcId) {
    HomeNewProxy* home = HomeNewProxy::Instance();
    HomeNewNpcInstance* building = home ? home->GetNpcById(npcId) : nullptr;
    Engine::Camera* camera = CameraOf(homeCamera);
    if (!building || !camera) {
        MDebug::LogWarning("找不到npc");
        return;
    }
    const Engine::Vector3 at = camera->gameObject()->position();
    // std::clamp requires its upper bound not to be below the lower one, hence the max. Crossed
    // limits give leftLimit, the same result as in OnSwipe.
    const float x = std::clamp(building->gameObject()->position().x, static_cast<float>(leftLimit),
                               static_cast<float>(std::max(leftLimit, rightLimit)));
    TargetPos = {x, at.y, at.z};
    isChangeCamera = true;
}

void ShowNpcFunctions(const NpcData& row, Engine::Vector3 screenPoint) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    const std::string name = Language::GetLanguageById(row.npcNameWordsId);
    // A single function needs no choice, so it skips the pop-up and screenPoint goes unused. An
    // empty list does not enter here and takes the path for several.
    if (row.FunctionIDList.size() == 1) {
        const uint32_t f = row.FunctionIDList[0];
        if (game->FunctionIsOpen(static_cast<Game::FunctionType>(f), false)) {
            game->OpenFunctionWindow(static_cast<Game::FunctionType>(f), 0);
        } else {
            // The table may lack this function; the notice then names level 0.
            auto fr = Game::FunctionData::GetFunctionData(f);
            UI::Alert::FlyWordErr(Language::GetLanguageById(kLockedWord, name, fr ? fr->playerLevel : 0));
        }
        return;
    }
    // Zero means the pop-up may be shown; any other value is the level the notice names.
    const uint32_t level = HomeNewProxy::IsCanShowSubFuncView(row);
    if (level != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(kLockedWord, name, level));
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // Without a UI camera the view receives the screen point unconverted.
    Engine::Vector3 point = screenPoint;
    if (ui->uiCamera.get())
        point = ui->uiCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The view keeps its row beyond this call, so it gets a shared pointer looked up by id rather
    // than the caller's reference.
    if (auto* view = ui->Open<Model::HomeNewSubFuncView>(Model::HomeNewSubFuncView::PrefabPath))
        view->SetSubFuncView(point, NpcData::GetNpcData(row.id));
}

}  // namespace Zel::HomeNew::Controller

namespace Zel::HomeNew::Model {

using GameBase::MDebug;
using GameBase::Language::Language;

void HomeNewSubFuncTemplate::Awake() {
    Bind();
    RegisterMessage("ClickBtn", [this](const Engine::MessageArg&) { ClickBtn(); });
}

// Both Awake and SetBtn call this, so the parts are bound whichever runs first, and the lookup
// happens once. A part the layout lacks stays null and SetBtn skips it.
void HomeNewSubFuncTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    if (Engine::SceneObject* o = gameObject()->FindDeep("lbName"))
        lbName = o->GetComponent<Engine::UILabel>();
    if (Engine::SceneObject* o = gameObject()->FindDeep("spIcon"))
        spIcon = o->GetComponent<Engine::UISprite>();
    reminder = gameObject()->FindDeep("reminder");
}

void HomeNewSubFuncTemplate::SetBtn(const Game::FunctionData& row) {
    Bind();
    type = static_cast<Game::FunctionType>(row.functionId);
    if (Engine::UILabel* label = lbName.get())
        label->text(Language::GetLanguageById(row.functionNameWordsId));
    if (Engine::UISprite* icon = spIcon.get())
        UI::SetFunctionIcon(icon, row);
    if (Engine::SceneObject* dot = reminder.get())
        dot->SetActive(HomeNewProxy::GetReminderShowByFunc(row.functionId));
}

void HomeNewSubFuncTemplate::ClickBtn() {
    MDebug::LogWarning(std::to_string(static_cast<uint32_t>(type)));
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(type, 0);
    // The check covers a click that arrives when the pop-up is not open, or one whose function
    // window already replaced it.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->IsOpening(HomeNewSubFuncView::PrefabPath))
        ui->Close(HomeNewSubFuncView::PrefabPath);
}

void HomeNewSubFuncView::Awake() {
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    m_root = gameObject()->FindDeep("m_root");
    if (Engine::SceneObject* o = gameObject()->FindDeep("template"))
        template_ = o->GetComponent<HomeNewSubFuncTemplate>();
    countOneTransform = gameObject()->FindDeep("countOne");
    // Looks anchors up by name: a count of 3 gives "count3_0", "count3_1" and "count3_2". A name
    // not found still takes its slot as null, so the index keeps matching the button's position.
    auto anchors = [this](size_t count, std::vector<Engine::Ref<Engine::SceneObject>>& list) {
        list.clear();
        for (size_t i = 0; i < count; ++i)
            list.emplace_back(
                gameObject()->FindDeep("count" + std::to_string(count) + "_" + std::to_string(i)));
    };
    anchors(2, countTwoTransformList);
    anchors(3, countThreeTransformList);
    anchors(4, countFourTransformList);
}

// Returns a reference, so other counts need an empty list that outlives the call.
const std::vector<Engine::Ref<Engine::SceneObject>>& HomeNewSubFuncView::AnchorsFor(size_t count) const {
    static const std::vector<Engine::Ref<Engine::SceneObject>> none;
    return count == 2   ? countTwoTransformList
           : count == 3 ? countThreeTransformList
           : count == 4 ? countFourTransformList
                        : none;
}

void HomeNewSubFuncView::SetSubFuncView(Engine::Vector3 uiWorldPoint,
                                        std::shared_ptr<const Home::Model::NpcData> row) {
    Engine::SceneObject* root = m_root.get();
    if (root)
        root->position(uiWorldPoint);
    data = std::move(row);
    // The view can be filled again while it exists, so the previous buttons are destroyed before
    // new ones are made. This also happens for a null row, which leaves the pop-up empty.
    for (auto& [f, button] : templateList)
        if (button.get())
            Engine::SceneObject::DestroyImmediate(button.get());
    templateList.clear();
    if (!data)
        return;
    std::vector<uint32_t> list = HomeNewProxy::GetShowSubFunc(*data);
    if (list.size() > 4)
        list.resize(4);  // the pop-up has anchors for four
    Engine::SceneObject* templ = template_ ? template_->gameObject() : nullptr;
    if (!templ || list.empty())
        return;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& anchors = AnchorsFor(list.size());
        // Two functions take count2_0 and count2_1, while a single one takes countOne. If the
        // anchor is missing, the button goes under the root, or under the view itself when there
        // is no root.
        Engine::SceneObject* anchor = list.size() == 1     ? countOneTransform.get()
                                      : i < anchors.size() ? anchors[i].get()
                                                           : nullptr;
        if (!anchor)
            anchor = root ? root : gameObject();
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, anchor, false);
        copy->name("func_" + std::to_string(list[i]));
        // The template may be inactive in the layout, and a copy would then be inactive too.
        copy->SetActive(true);
        copy->localPosition(Engine::Vector3::zero());
        copy->localScale(Engine::Vector3::one());
        auto* button = copy->GetComponent<HomeNewSubFuncTemplate>();
        if (!button)
            button = copy->AddComponent<HomeNewSubFuncTemplate>();
        if (auto fr = Game::FunctionData::GetFunctionData(list[i]))
            button->SetBtn(*fr);
        templateList[static_cast<Game::FunctionType>(list[i])] = copy;
    }
}

// Null when the pop-up currently has no button for that function.
Engine::SceneObject* HomeNewSubFuncView::GetSubFuncTemplate(uint32_t functionType) const {
    auto it = templateList.find(static_cast<Game::FunctionType>(functionType));
    return it == templateList.end() ? nullptr : it->second.get();
}

void HomeNewSubFuncView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::HomeNew::Model
