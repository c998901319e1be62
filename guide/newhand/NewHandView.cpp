/*
 * Draws the guide's overlay: mask, arrows, talking figure, skip label and the highlighted objects.
 * A highlight is a copy: ExceptGameObject clones the real object under core, hands it the real
 * one's handlers, and LateUpdate keeps it in the real one's place. The two except lists are paired
 * by index, so entries must be added and removed together. Calls that change the overlay also
 * restart the countdown to the skip label. A confirmed skip ends the main line through the proxy,
 * then the function-open guide through the controller. MaskView is a smaller variant whose copies
 * close it when clicked.
 */
#include "guide/newhand/NewHandView.h"

#include <algorithm>

#include "battle/BattleProxy.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "guide/newhand/NewHandController.h"
#include "guide/newhand/NewHandProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "ui/Alert.h"
#include "ui/EUILayer.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::NewHand {

using GameBase::MDebug;
using GameBase::Language::Language;

// --- the arrow

void ArrowAutoRotation::Awake() {
    // The limits are taken once from the screen size, in whole pixels. On a 1280 x 720 screen xMin
    // is 256, xMax 1024 and yMax 540.
    const int width = Engine::UICamera::screenWidth();
    const int height = Engine::UICamera::screenHeight();
    xMin = static_cast<float>(width / 5);
    yMin = static_cast<float>(height / 4);
    xMax = static_cast<float>(width) - xMin;
    yMax = static_cast<float>(height) - yMin;
}

// Setting a target clears the offset, so a caller that wants one must set it after this call. Null
// hides the arrow.
void ArrowAutoRotation::TargetGo(Engine::SceneObject* go) {
    _targetGo = go;
    if (!go) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    offset = {};
}

void ArrowAutoRotation::Update() {
    // The reference turns null once the target is destroyed, and the arrow then hides itself.
    Engine::SceneObject* target = _targetGo.get();
    if (!target) {
        gameObject()->SetActive(false);
        return;
    }
    Engine::Vector3 world = target->position();
    // The target's world position is brought into the parent's space, so the offset counts in the
    // parent's local units.
    Engine::Vector3 p = gameObject()->parent() ? gameObject()->parent()->InverseTransformPoint(world) : world;
    p.x += offset.x;
    p.y += offset.y;
    // An arrow that has not moved keeps its angle; the screen test in Reposition runs only after a
    // move.
    if (p == gameObject()->localPosition())
        return;
    gameObject()->localPosition(p);
    Reposition();
}

void ArrowAutoRotation::Reposition() {
    Engine::UICamera* camera = Engine::UICamera::Main();
    if (!camera)
        return;
    const Engine::Vector3 s = camera->WorldToScreenPoint(gameObject()->position());
    // The side borders are tested before the top one. On a 1280 x 720 screen the point (100, 700)
    // gives -90 although it also lies above yMax; a point near the bottom in the middle keeps 0.
    float angle = 0;
    if (s.x < xMin)
        angle = -90;
    else if (s.x > xMax)
        angle = 90;
    else if (s.y > yMax)
        angle = 180;
    gameObject()->localEulerAngles({0, 0, angle});
}

}  // namespace Zel::NewHand

namespace Zel::NewHand::View {

using GameBase::MDebug;
using GameBase::Language::Language;

namespace {

// This function can share its name with the namespace because a name in front of :: is looked up
// among namespaces and types only.
Controller::NewHandController* Controller() {
    return Controller::NewHandController::instance;
}

Model::NewHandProxy* Proxy() {
    return Model::NewHandProxy::instance;
}

// The ancestor of `go` that is a view root of the view manager.
Engine::SceneObject* ViewRootOf(Engine::SceneObject* go) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* uiRoot = ui ? ui->Root() : nullptr;
    if (!uiRoot)
        return nullptr;
    // The walk stops at the object directly below the UI root, which may be go itself. An object
    // outside that tree gives null.
    for (Engine::SceneObject* o = go; o; o = o->parent())
        if (o->parent() == uiRoot)
            return o;
    return nullptr;
}

// A tap on the copy does what a tap on the real object does: the copy takes the real object's handlers.
void TakeHandlers(Engine::SceneObject* clone, const Engine::SceneObject* source) {
    // Only components on the clone's own object take over handlers. When the button sits deeper in
    // the clone, its handlers are left alone and just the press scaling of the first one found is
    // turned off.
    Engine::UIButton* cloneButton = clone->GetComponent<Engine::UIButton>();
    if (cloneButton) {
        if (const Engine::UIButton* b = source->GetComponent<Engine::UIButton>()) {
            cloneButton->onClick = b->onClick;
            cloneButton->onPress = b->onPress;
        }
        cloneButton->pressScale = false;
    } else if (Engine::UIButton* first = clone->GetComponentInChildren<Engine::UIButton>(true)) {
        first->pressScale = false;
    }
    if (Engine::UIToggle* t = clone->GetComponent<Engine::UIToggle>())
        if (const Engine::UIToggle* s = source->GetComponent<Engine::UIToggle>())
            t->onChange = s->onChange;
    if (Engine::UIEventTrigger* t = clone->GetComponent<Engine::UIEventTrigger>())
        if (const Engine::UIEventTrigger* s = source->GetComponent<Engine::UIEventTrigger>()) {
            t->onClick = s->onClick;
            t->onDeselect = s->onDeselect;
            t->onDoubleClick = s->onDoubleClick;
            t->onDrag = s->onDrag;
            t->onDragEnd = s->onDragEnd;
            t->onDragOut = s->onDragOut;
            t->onDragOver = s->onDragOver;
            t->onDragStart = s->onDragStart;
            t->onHoverOut = s->onHoverOut;
            t->onHoverOver = s->onHoverOver;
            t->onPress = s->onPress;
            t->onRelease = s->onRelease;
            t->onSelect = s->onSelect;
        }
}

// Whether an active collider in the tree takes touches.
bool TakesTouches(Engine::SceneObject* tree) {
    // A collider without area counts as none, so a clone whose only box is 0 wide can still get a
    // relay in ExceptGameObject.
    for (Engine::UIBoxCollider* c : tree->GetComponentsInChildren<Engine::UIBoxCollider>())
        if (c->isActiveAndEnabled() && c->size.x > 0 && c->size.y > 0)
            return true;
    return false;
}

}  // namespace

// Finds who would get a touch on an object that has no collider of its own: the nearest ancestor
// with an active collider around the object's position, such as the row an icon sits in. The
// search starts at the parent, so the object itself is never the answer.
Engine::SceneObject* CopyTouchRelay::ReceiverAt(Engine::SceneObject* real) {
    if (!real || !real->activeInHierarchy())
        return nullptr;
    const Engine::Vector3 at = real->position();
    for (Engine::SceneObject* o = real->parent(); o; o = o->parent())
        for (Engine::UIBoxCollider* c : o->GetComponents<Engine::UIBoxCollider>())
            if (c->isActiveAndEnabled() && c->Contains(at))
                return o;
    return nullptr;
}

template <class F>
void CopyTouchRelay::Relay(F&& f) {
    // The receiver is looked up anew for each event, so a press and the click after it can reach
    // different objects if the real one has moved or been hidden in between.
    Engine::Ref<Engine::SceneObject> target(ReceiverAt(source.get()));
    if (!target)
        return;
    // The components are copied into weak references first, since a handler may add or destroy
    // components while the loop runs.
    std::vector<Engine::Ref<Engine::Component>> receivers;
    for (auto& c : target->components()) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        // A handler may close the screen the real object sits on.
        if (!target || !target->activeInHierarchy())
            return;
        Engine::Component* c = r.get();
        // Skipping this relay keeps it from calling itself without end.
        if (!c || !c->isActiveAndEnabled() || c == this)
            continue;
        if (auto* receiver = dynamic_cast<Engine::UIEventReceiver*>(c))
            f(receiver);
    }
}

void CopyTouchRelay::OnPress(bool pressed) {
    Relay([pressed](Engine::UIEventReceiver* r) { r->OnPress(pressed); });
}

void CopyTouchRelay::OnClick() {
    Relay([](Engine::UIEventReceiver* r) { r->OnClick(); });
}

void CopyTouchRelay::OnDoubleClick() {
    Relay([](Engine::UIEventReceiver* r) { r->OnDoubleClick(); });
}

void NewHandView::Awake() {
    // A part that is not found stays null, and the methods below test each part before using it.
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    maskObj = gameObject()->Find("maskObj");
    maskSprite = parts.TryGet<Engine::UISprite>("maskObj");
    arrowObj = parts.TryGet<ArrowAutoRotation>("arrowObj");
    arrowDrag = parts.TryGet<Engine::TweenPosition>("arrowDrag");
    guiderObj = gameObject()->Find("guiderObj");
    guiderAvatar = parts.TryGet<Engine::UITexture>("guiderObj/guiderAvatar");
    guiderUILabelWithUISprite = parts.TryGet<Engine::UILabelWithUISprite>("guiderObj/bubble");
    lbSkip = gameObject()->Find("lbSkip");
    effectObj = gameObject()->Find("effectObj");
    btnCore = gameObject()->Find("core/btnCore");
    heroModelRootTransform = gameObject()->Find("guiderObj/heroModelRoot");
    // These strings are how the two taps reach the view, so whoever sends the messages must spell
    // them the same way.
    RegisterMessage("ClickActionBtn", [this](const Engine::MessageArg&) { ClickActionBtn(); });
    RegisterMessage("ClickSkip", [this](const Engine::MessageArg&) { ClickSkip(); });
}

void NewHandView::Start() {
    HideDragArrow();
    if (lbSkip)
        lbSkip->SetActive(false);
    const Model::NewHandProxy* proxy = Proxy();
    // A function-open guide offers the skip at once. If the main line is also running from step
    // 300 on, the call after this hides the label again and lets the countdown bring it back.
    if (proxy && !proxy->CurrentFunctionOpenName().empty())
        ShowSkipLabel();
    TryShowSkipButtonNewHand();
    CreateGuideFigure();
    if (effectObj)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->AddEffect(effectObj.get(), "ui_home_new_npc", gameObject(), false);
}

Battle::Soldier::SoldierInstance* NewHandView::GuideFigure() const {
    return guideFigure.get();
}

// Builds the hero model beside the speech bubble. A missing root, hero or soldier instance ends
// the work early, and the overlay then runs without a figure.
void NewHandView::CreateGuideFigure() {
    Engine::SceneObject* root = heroModelRootTransform.get();
    if (!root)
        return;
    // Old children go first, so a second call replaces the figure instead of adding another.
    UI::TransformUtil::ClearChildren(root, true);
    auto hero = Hero::Model::HeroInfo::GetMockInitHeroInfo(GuideFigureHeroId);
    if (!hero) {
        GameBase::MDebug::LogWarning("guide: no hero " + std::to_string(GuideFigureHeroId) +
                                     " for the figure");
        return;
    }
    const auto* panel = gameObject()->GetComponent<Engine::UIPanel>();
    const int order = panel ? panel->sortingOrder() : 0;
    Battle::Soldier::SoldierInstance* si =
        Battle::Soldier::SoldierInstance::CreateSoldierInstance(hero, Hero::View::HeroFigure::ControlSet);
    if (!si)
        return;
    Engine::SceneObject* body = si->gameObject();
    // One above the panel's own order puts the figure in front of the panel; without a panel the
    // base is 0.
    body->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView()) {
        if (Engine::UILabel* name = head->nameLabel.get())
            name->color(UI::GameUtil::GetColorByHeroStar(hero->StarLevel()));
        head->ShowNameLabel(false);
        head->ShowStarView(false);
    }
    body->SetParent(root, false);
    UI::ParticleSystemScaler::SetParticleSystemScale(root, 0.3f, true);
    auto* turn = body->AddComponent<Hero::View::HeroPlayAniAndRotate>();
    turn->isDrag = false;
    turn->isUI = true;
    si->ShowCapsuleCollider(false);
    UI::TransformUtil::SetLayerRecursion(body, Hero::View::HeroFigure::UILayer());
    si->ShowDetail();
    if (hero->data)
        Hero::Model::HeroUtil::LoadHeroEffect(body, hero->data->model, order);
    si->PlayAni("win");
    // Stored last, so GuideFigure() does not hand out a figure that is still being set up.
    guideFigure = si;
}

// The controller keeps a reference to the view, and ViewGone makes it drop that reference.
void NewHandView::OnDestroy() {
    if (Controller::NewHandController* controller = Controller())
        controller->ViewGone(this);
}

void NewHandView::LateUpdate() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* uiRoot = ui ? ui->Root() : nullptr;
    // A root scale of 0, or no root, counts as 1 so that the divisions below stay defined.
    const float rootScale = uiRoot && uiRoot->localScale().x != 0 ? uiRoot->localScale().x : 1.0f;
    for (size_t i = 0; i < _exceptCloneGameObjectList.size() && i < _exceptGameObjectList.size(); ++i) {
        Engine::SceneObject* real = _exceptGameObjectList[i].get();
        Engine::SceneObject* clone = _exceptCloneGameObjectList[i].get();
        // A pair with a destroyed half is skipped but stays in the lists, which keeps the other
        // indices matched.
        if (!real || !clone)
            continue;
        clone->position(real->position());
        clone->rotation(real->rotation());
        const Engine::Vector3 s = real->lossyScale();
        // Turns the real object's world scale into a local one: with a root scale of 0.01, a world
        // scale of 0.02 becomes 2. This holds as long as the parents between the root and the
        // clone have scale 1.
        clone->localScale({s.x / rootScale, s.y / rootScale, s.z / rootScale});
        Engine::Vector3 p = clone->localPosition();
        // The real object may lie at another depth; the copy is always put back into the plane of
        // core.
        p.z = 0;
        clone->localPosition(p);
    }
}

void NewHandView::TryShowSkipButtonNewHand() {
    const Model::NewHandProxy* proxy = Proxy();
    const float delay = Game::GameData::GetGameData().NewHandCanSkipDelayTime;
    // No countdown runs before step 300, after the main line has ended, or with a negative delay.
    // The label is then left as it is, which lets the one shown by Start for a function-open guide
    // stay.
    if (!proxy || !proxy->InNewHand() || proxy->CurrentStep() < 300 || delay < 0)
        return;
    if (lbSkip)
        lbSkip->SetActive(false);
    // The key makes a new call replace the running countdown. With a delay of 10, calls at second
    // 0 and second 6 show the label at second 16, so it appears only after the overlay has been
    // left unchanged for the full delay.
    RestartCoroutine(SkipCountdown(delay), "SkipCountdown");
}

Engine::Task NewHandView::SkipCountdown(float seconds) {
    co_await Engine::WaitRealSeconds(seconds);
    // The mask is tested when the wait ends, not when it starts. If it is hidden at that moment
    // the label stays away until another overlay call starts a new countdown.
    if (maskObj && maskObj->activeInHierarchy())
        ShowSkipLabel();
}

void NewHandView::ShowSkipLabel() {
    if (!lbSkip)
        return;
    lbSkip->SetActive(true);
    Engine::UILabel* label = lbSkip->GetComponent<Engine::UILabel>();
    if (!label)
        return;
    label->text(Language::GetLanguageById(SKIP_WORD));
    // The box is fitted after the text is set, because the width of the word depends on the
    // language.
    if (Engine::UIBoxCollider* box = lbSkip->GetComponent<Engine::UIBoxCollider>())
        box->FitToLabel(*label);
}

void NewHandView::ShowMask(bool show) {
    // During the main line from step 300 on, this also takes away a label that is already showing.
    TryShowSkipButtonNewHand();
    if (maskObj)
        maskObj->SetActive(show);
}

void NewHandView::SetMaskAlpha(float alpha) {
    TryShowSkipButtonNewHand();
    if (maskSprite)
        maskSprite->alpha(alpha);
}

float NewHandView::MaskAlpha() const {
    return maskSprite ? maskSprite->alpha() : 0.0f;
}

void NewHandView::ShowEffect(bool set) {
    TryShowSkipButtonNewHand();
    if (effectObj)
        effectObj->SetActive(set);
}

void NewHandView::ShowDragArrow(Engine::Vector3 from, Engine::Vector3 to) {
    TryShowSkipButtonNewHand();
    Engine::TweenPosition* tween = arrowDrag.get();
    if (!tween)
        return;
    // Both ends are world positions. They must be in place before the reset below, which puts the
    // arrow back to the start of its path.
    tween->worldSpace = true;
    tween->from = from;
    tween->to = to;
    tween->gameObject()->SetActive(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}

void NewHandView::HideDragArrow() {
    TryShowSkipButtonNewHand();
    if (arrowDrag)
        arrowDrag->gameObject()->SetActive(false);
}

// Lifts an object above the mask by copying it and returns the copy. The arrow points at arrowGo,
// or at the real object when none is given.
Engine::SceneObject* NewHandView::ExceptGameObject(Engine::SceneObject* go, Engine::SceneObject* arrowGo,
                                                   bool showEffect) {
    TryShowSkipButtonNewHand();
    if (!go || !core)
        return nullptr;
    // An object is highlighted once. A second request gives null rather than the existing copy,
    // and leaves the arrow and the effect untouched.
    for (const auto& listed : _exceptGameObjectList)
        if (listed.get() == go)
            return nullptr;
    _exceptGameObjectList.emplace_back(go);
    Engine::SceneObject* clone = Engine::SceneObject::Instantiate(go, core.get());
    // These local values only give the copy a first placement under its new parent; LateUpdate
    // then sets it from the real object's world position.
    clone->localPosition(go->localPosition());
    clone->localRotation(go->localRotation());
    clone->localScale(go->localScale());
    _exceptCloneGameObjectList.emplace_back(clone);
    // Dragging a copy must not scroll the list behind the mask.
    for (Engine::UIDragScrollView* drag : clone->GetComponentsInChildren<Engine::UIDragScrollView>(true))
        drag->enabled(false);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const int32_t sourceLayer = ui ? ui->GetOriginalLayer(ViewRootOf(go)) : 0;
    // The copy is moved to the guide's layer, with the layer of the view it came from passed along
    // as the source.
    UI::UIMgr::SetSortingOrder(clone, static_cast<int32_t>(UI::EUILayer::NewHand), sourceLayer);
    TakeHandlers(clone, go);
    // The arrow follows the real object, not the copy, so it does not depend on LateUpdate having
    // placed the copy.
    if (arrowObj)
        arrowObj->TargetGo(arrowGo ? arrowGo : go);
    ShowEffect(showEffect);
    // A resource icon needs its data and click actions handed over separately. Its collider is
    // switched on here, ahead of the touch test below, so that an icon with a usable box gets no
    // relay.
    if (UI::GameResBigView* icon = clone->GetComponent<UI::GameResBigView>())
        if (const UI::GameResBigView* source = go->GetComponent<UI::GameResBigView>()) {
            icon->GameResData(source->GameResData());
            icon->onClickAction = source->onClickAction;
            icon->onClickAction1 = source->onClickAction1;
            icon->isEnabledCollider = true;
            if (Engine::UIBoxCollider* box = clone->GetComponent<Engine::UIBoxCollider>())
                box->enabled(true);
        }
    // Some objects rely on a parent's collider, and their copy, cut off from that parent, would
    // ignore taps. Such a copy gets its own box and a relay that passes touches on to whoever
    // takes them for the real object.
    if (!TakesTouches(clone) && CopyTouchRelay::ReceiverAt(go)) {
        clone->AddComponent<CopyTouchRelay>()->source = go;
        clone->AddComponent<Engine::UIBoxCollider>()->FitToWidget();
    }
    return clone;
}

Engine::SceneObject* NewHandView::ExceptGameObject(Engine::SceneObject* go, Engine::Vector2 arrowOffset,
                                                   bool showEffect) {
    Engine::SceneObject* clone = ExceptGameObject(go, nullptr, showEffect);
    // The offset must come after the call above, because TargetGo resets it to zero.
    if (arrowObj)
        arrowObj->offset = arrowOffset;
    return clone;
}

// Highlights a place in the town, where there is no UI object to copy. The view's own button is
// laid over the position, and its tap runs the action through ClickActionBtn. There is one such
// button, so a new call replaces the previous place and action.
Engine::SceneObject* NewHandView::ExceptHomeNewBuilding(Engine::Vector3 worldPosition,
                                                        std::function<void()> action,
                                                        Engine::SceneObject* arrowGo) {
    TryShowSkipButtonNewHand();
    if (!btnCore)
        return nullptr;
    // The button is not in the except lists, so LateUpdate does not move it; it stays here even if
    // the town's camera turns afterwards.
    btnCore->position(worldPosition);
    btnCore->SetActive(true);
    btnAction = std::move(action);
    ShowEffect(true);
    if (arrowObj)
        arrowObj->TargetGo(arrowGo ? arrowGo : btnCore.get());
    return btnCore.get();
}

// Returns the overlay to no highlight: copies, arrow, building button, effect and action all go.
// The mask and the speech bubble are not touched.
void NewHandView::ClearExceptGameObject() {
    TryShowSkipButtonNewHand();
    for (const auto& clone : _exceptCloneGameObjectList)
        if (clone)
            Engine::SceneObject::Destroy(clone.get());
    _exceptCloneGameObjectList.clear();
    _exceptGameObjectList.clear();
    HideArrow();
    if (btnCore)
        btnCore->SetActive(false);
    if (effectObj)
        effectObj->SetActive(false);
    btnAction = nullptr;
}

// Removes a single copy and leaves the arrow, the effect and the building button as they are. An
// object that is not one of the view's copies is not destroyed.
void NewHandView::ClearExceptGameObject(Engine::SceneObject* clone) {
    TryShowSkipButtonNewHand();
    if (!clone)
        return;
    for (size_t i = 0; i < _exceptCloneGameObjectList.size(); ++i) {
        if (_exceptCloneGameObjectList[i].get() != clone)
            continue;
        _exceptCloneGameObjectList.erase(_exceptCloneGameObjectList.begin() + static_cast<std::ptrdiff_t>(i));
        // The same index goes from both lists, otherwise the later copies would follow the wrong
        // objects.
        if (i < _exceptGameObjectList.size())
            _exceptGameObjectList.erase(_exceptGameObjectList.begin() + static_cast<std::ptrdiff_t>(i));
        Engine::SceneObject::Destroy(clone);
        return;
    }
}

void NewHandView::HideArrow() {
    TryShowSkipButtonNewHand();
    if (arrowObj)
        arrowObj->TargetGo(nullptr);
}

void NewHandView::GuiderTalk(uint32_t contentId, Engine::Vector3 position) {
    TryShowSkipButtonNewHand();
    if (!guiderObj)
        return;
    // Content id 0 is the call to hide the figure and its bubble.
    if (contentId == 0) {
        guiderObj->SetActive(false);
        return;
    }
    guiderObj->SetActive(true);
    if (guiderUILabelWithUISprite)
        guiderUILabelWithUISprite->text(Language::GetLanguageById(contentId));
    guiderObj->localPosition(position);
    // One id selects both text and voice: 1203 shows word 1203 and plays "/story/story_1203".
    UI::SoundMgr::PlayEff(guiderObj.get(), "/story/story_" + std::to_string(contentId));
}

void NewHandView::ClickActionBtn() {
    if (btnAction)
        btnAction();
}

// Asks first, and acts only on the confirming answer. The handler captures nothing from the view
// and looks up the singletons when it runs, because FinishNewHand closes this view on the way.
void NewHandView::ClickSkip() {
    UI::Alert::ConfirmWithClose(
        "", Language::GetLanguageById(SKIP_CONFIRM_WORD),
        [] {
            Model::NewHandProxy* proxy = Proxy();
            // Ending the main line destroys the function-open guide too, and with it its name.
            const std::string functionOpen = proxy ? proxy->CurrentFunctionOpenName() : std::string();
            // The battle is resumed only when a main-line guide was ended; skipping a
            // function-open guide alone leaves the pause state as it is.
            if (proxy && proxy->CurrentStep() != Model::NewHandProxy::FINISHED) {
                proxy->FinishNewHand();
                if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance)
                    battle->Pause(false);
            }
            if (Controller::NewHandController* controller = Controller())
                controller->FinishCurrentStep(functionOpen);
        },
        [] {});
}

// --- the simple mask view

void MaskView::Awake() {
    core = gameObject()->Find("core");
}

void MaskView::ExceptGameObject(Engine::SceneObject* go) {
    if (!go || !core)
        return;
    for (const auto& listed : _exceptGameObjectList)
        if (listed.get() == go) {
            MDebug::LogWarning("MaskView: " + go->name() + " is already highlighted");
            break;
        }
    _exceptGameObjectList.emplace_back(go);
    Engine::SceneObject* clone = Engine::SceneObject::Instantiate(go, core.get());
    // The copy takes the real object's local values once and is not moved afterwards, so it fits
    // when both parents share the same space.
    clone->localPosition(go->localPosition());
    clone->localRotation(go->localRotation());
    clone->localScale(go->localScale());
    // A trigger already on the copy is reused, so the close handler joins the one that is there
    // instead of needing a second component.
    Engine::UIEventTrigger* trigger = clone->GetComponent<Engine::UIEventTrigger>();
    if (!trigger)
        trigger = clone->AddComponent<Engine::UIEventTrigger>();
    trigger->onClick.Add(this, &MaskView::CloseHandler);
}

void MaskView::CloseHandler() {
    // Closing goes by the prefab path, so a click on one copy takes down the whole mask view with
    // all its copies.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::NewHand::View
