/*
 * Shows each ground of the farm as one object in its slot and keeps the well's water display
 * current. Awake hooks the refresh events, Start makes the first draw and opens the overlay, and
 * later events lead back to createGround, which replaces what a slot holds. What is drawn comes
 * from PlantProxy, so the proxy must be up to date before an event is raised. A placed object's
 * FarmObjControl can ask for a redraw through its static delegate. BuildPlantScene assembles the
 * objects and fills the references that the view draws with.
 */
#include "modes/plant/PlantView.h"

#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "modes/plant/FarmObjControl.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantProxy.h"
#include "modes/plant/PlantUIView.h"
#include "modes/plant/PlantUtil.h"
#include "protocol/proto/territory.pb.h"
#include "ui/UIMgr.h"

namespace Zel::Plant::View {

using Controller::PlantControl;
using GameBase::Language::Language;
using Model::PlantProxy;
using ObjController::FarmObjControl;

// Hooking happens here, ahead of Start, so a refresh raised between the two is not lost. The
// delegate of FarmObjControl is static and needs no controller, which is why it stays outside the
// condition.
void PlantView::Awake() {
    if (PlantControl* c = PlantControl::Instance()) {
        c->refreshGroundsDelegate.Add(this, &PlantView::RefreshPlantView);
        c->refreshOneGroundDelegate.Add(this, &PlantView::RefreshGround);
        c->refreshMoreGroundDelegate.Add(this, &PlantView::RefreshGrounds);
        c->refreshWellDelegate.Add(this, &PlantView::RefreshWeelWater);
        m_hooked = true;
    }
    FarmObjControl::refreshOneGroundDelegate.Add(this, &PlantView::createGround);
}

// Mirrors Awake. The static delegate outlives this view, so leaving the handler on it would let a
// later redraw request reach a destroyed object. The controller is fetched again because it may be
// gone by now.
void PlantView::OnDestroy() {
    FarmObjControl::refreshOneGroundDelegate.Remove(this, &PlantView::createGround);
    if (m_hooked)
        if (PlantControl* c = PlantControl::Instance()) {
            c->refreshGroundsDelegate.Remove(this, &PlantView::RefreshPlantView);
            c->refreshOneGroundDelegate.Remove(this, &PlantView::RefreshGround);
            c->refreshMoreGroundDelegate.Remove(this, &PlantView::RefreshGrounds);
            c->refreshWellDelegate.Remove(this, &PlantView::RefreshWeelWater);
        }
}

void PlantView::Start() {
    // A farm left while visiting would otherwise be drawn as the friend's on entry.
    if (PlantProxy* proxy = PlantProxy::Instance())
        proxy->isMyPlant = true;
    RefreshPlantView();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(PlantUIView::PrefabPath);
    if (Engine::UILabel* l = m_BoardLabel.get())
        l->text(Language::GetLanguageById(WordBoard));
    if (Engine::UILabel* l = m_YueliangJin.get())
        l->text(Language::GetLanguageById(WordWell));
    RefreshWeelWater();
}

// Slots are found by name, so the children of this object must be named with the plain ground id,
// as BuildPlantScene does.
Engine::SceneObject* PlantView::Slot(uint32_t groundId) const {
    return gameObject()->Find(std::to_string(groundId));
}

void PlantView::RefreshPlantView() {
    PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy)
        return;
    for (const auto& [id, info] : proxy->FarmInfos()) createGround(info, Slot(id));
}

// Only the id is taken from the message. The state comes from the proxy, so the proxy must have
// taken in the message before this runs; otherwise the old state is drawn again.
void PlantView::RefreshGround(const Protocol::GroundInfo& ground) {
    PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy)
        return;
    if (auto info = proxy->GetFarmInfo(ground.groundid()))
        createGround(info, Slot(ground.groundid()));
}

void PlantView::RefreshGrounds(const std::vector<Protocol::GroundInfo>& grounds) {
    for (const Protocol::GroundInfo& ground : grounds) RefreshGround(ground);
}

// Rebuilds one slot from the ground's state: unreclaimed, empty, growing or ripe, tested in that
// order. The old content is removed first in every case, so a redraw that ends early leaves an
// empty slot rather than a stale plant.
void PlantView::createGround(std::shared_ptr<Model::FarmInfo> info, Engine::SceneObject* slot) {
    if (!info || !slot) {
        if (info)
            GameBase::MDebug::LogWarning("farm: no slot for ground " + std::to_string(info->groundId));
        return;
    }
    // Out of the slot at once; destroyed at the end of the frame, since the countdown that asks for the
    // redraw runs on the object being replaced.
    std::vector<Engine::SceneObject*> old;
    // The children are collected before any is touched, since SetParent takes a child out of the
    // list that would be walked.
    for (const auto& child : slot->children()) old.push_back(child.get());
    for (Engine::SceneObject* child : old) {
        child->SetActive(false);
        child->SetParent(nullptr);
        Engine::SceneObject::Destroy(child);
    }
    Engine::SceneObject* placed = nullptr;
    FarmObjControl* control = nullptr;
    // Tested before the seed, so seedId has no effect on unreclaimed ground. The marker shows only
    // when the player meets the unlock conditions; the ground object itself is placed either way.
    if (!info->isReclaimed) {
        if (Engine::SceneObject* templ = Farm_HuangDiObj.get()) {
            placed = Engine::SceneObject::Instantiate(templ, slot);
            control = placed->GetComponent<FarmObjControl>();
            if (control && control->m_kekaiken.get())
                control->m_kekaiken->SetActive(PlantUtil::CheckFarmLimit(info->data.get()).first);
        }
    } else if (info->seedId == 0) {
        if (Engine::SceneObject* templ = Farm_KeZhongZhiObj.get()) {
            placed = Engine::SceneObject::Instantiate(templ, slot);
            control = placed->GetComponent<FarmObjControl>();
            if (control && control->m_kebozhong.get())
                control->m_kebozhong->SetActive(true);
        }
    } else {
        auto seed = Model::SeedData::GetSeedData(info->seedId);
        if (!seed)
            return;  // a seed without its row: the slot stays empty
        // Ripe starts exactly at the growing time: with a time of 600, an age of 599 still gives
        // the sprout and 600 the full plant. A negative age counts as growing.
        if (PlantUtil::Elapsed(*info) < static_cast<int64_t>(seed->time)) {
            if (Engine::SceneObject* templ = Farm_FaYaObj.get()) {
                placed = Engine::SceneObject::Instantiate(templ, slot);
                control = placed->GetComponent<FarmObjControl>();
            }
        } else {
            // The model is named by the seed row and may arrive without a FarmObjControl, as the
            // substitute cube does, so one is added when needed. Setting canHarvest marks the
            // plant as ripe and also keeps the countdown below from starting.
            placed = PlantUtil::LoadTreeModel(seed->seedMod);
            placed->SetParent(slot, false);
            control = placed->GetComponent<FarmObjControl>();
            if (!control)
                control = placed->AddComponent<FarmObjControl>();
            control->canHarvest = true;
        }
    }
    // Nothing was placed when the template reference for this state is unset.
    if (!placed)
        return;
    // The object sits at the slot's origin, whatever position its template or model had.
    placed->localPosition(Engine::Vector3::zero());
    placed->name(std::to_string(info->data ? info->data->farmID : info->groundId));
    placed->SetActive(true);
    // Only growing ground gets a countdown: the other states are ruled out by isReclaimed, seedId
    // and canHarvest. It starts last, once the object is in its slot and active.
    if (control && info->isReclaimed && info->seedId != 0 && !control->canHarvest)
        control->StartTime();
}

// Shows the player's own well, both as text and as a bar. With 30 of 120 the bar stands at 0.25; a
// maximum of 0 gives an empty bar instead of a division by zero.
void PlantView::RefreshWeelWater() {
    PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy)
        return;
    const uint32_t water = proxy->MyWeelInfo().curWater;
    const uint32_t max = Game::GameData::GetGameData().waterMax;
    if (Engine::UILabel* l = m_waterLabel.get())
        l->text(Language::GetLanguageById(WordWater) + std::to_string(water) + "/" + std::to_string(max));
    if (Engine::UIProgressBar* bar = m_waterSlider.get())
        bar->value(max == 0 ? 0.0f : static_cast<float>(water) / static_cast<float>(max));
}

namespace {
// A template ground object with its tap collider, its markers and, for a growing ground, its countdown.
Engine::SceneObject* GroundTemplate(Engine::SceneObject* parent, const char* name, bool marker, bool timer) {
    Engine::SceneObject* t = Engine::SceneObject::Create(name, parent);
    t->AddComponent<Engine::BoxCollider>();
    auto* control = t->AddComponent<FarmObjControl>();
    // Both markers start hidden; createGround switches on the one that fits the state of the copy.
    if (marker) {
        Engine::SceneObject* kekaiken = Engine::SceneObject::Create("kekaiken", t);
        kekaiken->SetActive(false);
        control->m_kekaiken = kekaiken;
        Engine::SceneObject* kebozhong = Engine::SceneObject::Create("kebozhong", t);
        kebozhong->SetActive(false);
        control->m_kebozhong = kebozhong;
    }
    if (timer) {
        Engine::SceneObject* time = Engine::SceneObject::Create("time", t);
        control->m_timeObj = time;
        control->m_timeLabel = Engine::SceneObject::Create("label", time)->AddComponent<Engine::UILabel>();
        control->m_timeSlider =
            Engine::SceneObject::Create("slider", time)->AddComponent<Engine::UIProgressBar>();
    }
    return t;
}
}  // namespace

// The view is added before its templates and slots exist. That works because Awake uses neither,
// but both must be in place when Start draws the grounds.
void BuildPlantScene() {
    Engine::SceneObject* scene = Engine::SceneObject::Create("PlantScene");
    Engine::SceneObject* templates = Engine::SceneObject::Create("templates", scene);
    Engine::SceneObject* grounds = Engine::SceneObject::Create("grounds", scene);
    auto* view = grounds->AddComponent<PlantView>();
    view->Farm_HuangDiObj = GroundTemplate(templates, "Farm_HuangDiObj", true, false);
    view->Farm_KeZhongZhiObj = GroundTemplate(templates, "Farm_KeZhongZhiObj", true, false);
    view->Farm_FaYaObj = GroundTemplate(templates, "Farm_FaYaObj", false, true);
    // Hides the three templates through their parent. Copies are placed under the slots and so are
    // not hidden with them.
    templates->SetActive(false);
    for (uint32_t id = PlantProxy::FirstGround; id <= PlantProxy::LastGround; ++id) {
        Engine::SceneObject* slot = Engine::SceneObject::Create(std::to_string(id), grounds);
        // Lays the slots out in rows of three, 4 units apart, with x centred on 0. For ground 1006
        // k is 5, which gives column 2 and row 1, so x is 4 and z is 4.
        const uint32_t k = id - PlantProxy::FirstGround;
        slot->localPosition({static_cast<float>(k % 3) * 4.0f - 4.0f, 0, static_cast<float>(k / 3) * 4.0f});
    }
    // The well and the board hang under the scene, not under the grounds, so clearing a slot never
    // touches them. Their names come from FarmObjControl's constants, which keeps both sides in
    // step.
    Engine::SceneObject* well = Engine::SceneObject::Create(FarmObjControl::WELL, scene);
    well->AddComponent<Engine::BoxCollider>();
    well->AddComponent<FarmObjControl>();
    well->localPosition({-10, 0, 4});
    view->m_YueliangJin = Engine::SceneObject::Create("caption", well)->AddComponent<Engine::UILabel>();
    view->m_waterLabel = Engine::SceneObject::Create("water", well)->AddComponent<Engine::UILabel>();
    view->m_waterSlider =
        Engine::SceneObject::Create("waterBar", well)->AddComponent<Engine::UIProgressBar>();
    Engine::SceneObject* board = Engine::SceneObject::Create(FarmObjControl::BOARD, scene);
    board->AddComponent<Engine::BoxCollider>();
    board->AddComponent<FarmObjControl>();
    board->localPosition({10, 0, 4});
    view->m_BoardLabel = Engine::SceneObject::Create("caption", board)->AddComponent<Engine::UILabel>();
}

}  // namespace Zel::Plant::View
