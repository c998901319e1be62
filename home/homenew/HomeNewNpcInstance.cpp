/*
 * Builds a home building from its table row and keeps the plate above it up to date.
 * CreateNpcInstance makes the scene object, links building and view to each other, fills the plate
 * and adds the collider that makes the building tappable. The view then works by itself: a level
 * change refreshes name and reminder, and Update shifts widget depths by the building's z. Taps go
 * back to the camera controller by npc id.
 */
#include "home/homenew/HomeNewNpcInstance.h"

#include "engine/Color.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "home/NpcData.h"
#include "home/homenew/HomeNewCameraController.h"
#include "home/homenew/HomeNewProxy.h"
#include "ui/util/UIUtil.h"

namespace Zel::HomeNew::Model {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// A non-zero result means the building is still locked. It then gets an empty name, which makes
// NpcName hide the plate's background as well.
std::string PlateText(const Home::Model::NpcData& row) {
    if (HomeNewProxy::IsCanShowSubFuncView(row) != 0)
        return {};
    return UI::UIUtil::FormatBBCodeString(Engine::Color::FromBytes(237, 237, 21),
                                          Language::GetLanguageById(row.npcNameWordsId));
}
}  // namespace

void HomeNewNpcInstance::SetView(View::HomeNewNpcView* view) {
    _npcView = view;
}

void HomeNewNpcInstance::Awake() {
    // A touch on the building itself, as a tap in the town gives it.
    RegisterMessage("Tap", [this](const Engine::MessageArg&) {
        // The row is checked when the tap arrives, not at registration, because CreateNpcInstance
        // sets npcData after adding the component.
        if (auto* camera = Controller::HomeNewCameraController::Instance(); camera && npcData)
            camera->ClickNpcBuilding(npcData->id);
    });
}

// Gives null for a null row and otherwise a building, even if its layout or box data is missing.
HomeNewNpcInstance* HomeNewNpcInstance::CreateNpcInstance(std::shared_ptr<const Home::Model::NpcData> row) {
    if (!row)
        return nullptr;
    Engine::SceneObject* object = Engine::SceneObject::Create(Language::GetLanguageById(row->npcNameWordsId));
    auto* building = object->AddComponent<HomeNewNpcInstance>();
    building->npcData = row;
    object->localPosition(row->position);
    Engine::SceneObject* viewObject =
        Engine::Resources::Get().Instantiate(View::HomeNewNpcView::PrefabPath, object);
    // A bare object stands in for the missing layout, so the steps below always have a view to
    // work on; its parts are null and the setters skip them.
    if (!viewObject) {
        MDebug::LogError(std::string("no layout ") + View::HomeNewNpcView::PrefabPath +
                         "; building without plate");
        viewObject = Engine::SceneObject::Create("NpcView", object);
    }
    viewObject->name("NpcView");
    viewObject->localScale(Engine::Vector3::one());
    auto* view = viewObject->GetComponent<View::HomeNewNpcView>();
    if (!view)
        view = viewObject->AddComponent<View::HomeNewNpcView>();
    // Refresh and Update reach the building through this link and do nothing without it.
    view->npci(building);
    building->SetView(view);
    view->NpcName(PlateText(*row));
    view->coreSize(row->CoreSize);
    view->SetReminder(HomeNewProxy::Instance() ? HomeNewProxy::Instance()->GetReminderShowByNpcID(row->id)
                                               : false);
    // Records the widgets' present depths as the base for Update, so it has to run before Update
    // has shifted them.
    view->EnableDepth(true);
    if (!object->GetComponent<Engine::BoxCollider>()) {
        // The tag is set together with the box because the camera's OnTap accepts a building hit
        // by this tag.
        if (row->BoxSize.size() >= 3 && row->BoxCenterPosition.size() >= 3) {
            auto* box = object->AddComponent<Engine::BoxCollider>();
            box->size = {row->BoxSize[0], row->BoxSize[1], row->BoxSize[2]};
            box->center = {row->BoxCenterPosition[0], row->BoxCenterPosition[1], row->BoxCenterPosition[2]};
            object->tag(TAG);
        } else {
            // A row without a whole box cannot be tapped; the rest of the building still shows.
            MDebug::LogError("config/npc " + std::to_string(row->id) +
                             ": Center and Size need three numbers each");
        }
    }
    return building;
}

}  // namespace Zel::HomeNew::Model

namespace Zel::HomeNew::View {

// False for an unknown key and also for a known one whose value left the field unassigned.
bool HomeNewNpcView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "nameLabel") {
        nameLabel = value.ComponentAt<Engine::UILabel>();
        return nameLabel.assigned();
    }
    Engine::Ref<Engine::SceneObject>* field = key == "reminder" ? &reminder
                                              : key == "core"   ? &core
                                              : key == "nameBG" ? &nameBG
                                                                : nullptr;
    if (!field)
        return false;
    *field = value.Object();
    return field->assigned();
}

void HomeNewNpcView::Awake() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &HomeNewNpcView::OnBaseRes);
        // Remembers that the handler was really added, so OnDestroy does not remove one that never
        // was.
        m_subscribed = true;
    }
}

void HomeNewNpcView::OnDestroy() {
    if (m_subscribed)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->setBaseResHandler.Remove(this, &HomeNewNpcView::OnBaseRes);
}

void HomeNewNpcView::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    // Functions unlock by level, so other resource changes leave the plate alone.
    if (type == Game::EBaseResType::Level && Model::HomeNewProxy::Instance())
        Refresh();
}

void HomeNewNpcView::Refresh() {
    Model::HomeNewNpcInstance* building = _npci.get();
    if (!building || !building->npcData)
        return;
    // The same rule as PlateText: a building that was locked at creation gets its name here once
    // the level suffices.
    NpcName(Model::HomeNewProxy::IsCanShowSubFuncView(*building->npcData) != 0
                ? std::string()
                : UI::UIUtil::FormatBBCodeString(
                      Engine::Color::FromBytes(237, 237, 21),
                      GameBase::Language::Language::GetLanguageById(building->npcData->npcNameWordsId)));
    if (Model::HomeNewProxy* home = Model::HomeNewProxy::Instance())
        SetReminder(home->GetReminderShowByNpcID(building->npcData->id));
}

// The text is kept in m_name even if the layout has no label to show it.
void HomeNewNpcView::NpcName(const std::string& text) {
    m_name = text;
    if (nameBG.get())
        nameBG->SetActive(!text.empty());
    if (Engine::UILabel* label = nameLabel.get())
        label->text(text);
}

void HomeNewNpcView::coreSize(float factor) {
    // The factor multiplies the current scale, so a second call would compound it: scale 2 with
    // factor 1.5 gives 3, and again would give 4.5. isCache stops that. It stays false while there
    // is no core, so a later call can still apply.
    if (isCache || !core.get())
        return;
    isCache = true;
    const float s = core->localScale().x;
    core->localScale({s * factor, s * factor, 1});
}

void HomeNewNpcView::SetReminder(bool show) {
    if (reminder.get())
        reminder->SetActive(show);
}

void HomeNewNpcView::EnableDepth(bool enable) {
    _enableDepth = enable;
    // The two lists run in parallel, index by index, so they are cleared and filled together.
    _needChangeDepthUIWidget.clear();
    _needChangeDepthUIWidgetDepth.clear();
    if (!enable || !gameObject())
        return;
    for (Engine::UIWidget* w : gameObject()->GetComponentsInChildren<Engine::UIWidget>(true)) {
        _needChangeDepthUIWidget.emplace_back(w);
        _needChangeDepthUIWidgetDepth.push_back(w->depth());
    }
}

void HomeNewNpcView::Update() {
    if (!_enableDepth)
        return;
    Model::HomeNewNpcInstance* building = _npci.get();
    if (!building)
        return;
    // The cast drops the fraction, so a product of -7.8 shifts by -7 and a base depth of 12
    // becomes 5. Adding to the recorded base, not to the current depth, keeps the shift from
    // growing every frame.
    const int shift = static_cast<int>(building->gameObject()->localPosition().z * Z_WEIGHT);
    for (size_t i = 0; i < _needChangeDepthUIWidget.size(); ++i)
        if (Engine::UIWidget* w = _needChangeDepthUIWidget[i].get())
            w->depth(_needChangeDepthUIWidgetDepth[i] + shift);
}

bool HomeNewNpcView::ReminderShown() const {
    return reminder.get() && reminder->activeSelf();
}

}  // namespace Zel::HomeNew::View
