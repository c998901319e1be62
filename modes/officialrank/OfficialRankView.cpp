/*
 * Drives the rank screen: a row of degree buttons, the rank slots of the degree on show, the bonus
 * list and the promote button. OnStartProc creates the buttons and fills everything from
 * OfficialRankProxy; a click on a degree only swaps the slots. A promotion starts in ClickPromote,
 * returns through the controller's delegate to RefreshCurrentRank, and ends in the Promoted
 * coroutine, which shows the reward and refreshes the screen. The proxy must already hold the new
 * rank when that delegate fires, since the view reads it from there.
 */
#include "modes/officialrank/OfficialRankView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Task.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/StarSuccessView.h"
#include "items/rewards/GetAwardController.h"
#include "modes/officialrank/OfficialRankController.h"
#include "modes/officialrank/OfficialRankProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::OfficialRank::View {

using GameBase::Language::Language;
using Model::OfficialRankProxy;

namespace {

constexpr Engine::Color kGreen{0.294f, 0.953f, 0.541f, 1};
constexpr Engine::Color kNextBg{1, 0.765f, 0.471f, 1};
constexpr Engine::Color kReachedBg{0.455f, 0.855f, 0.984f, 1};
constexpr Engine::Color kLocked{0, 1, 1, 1};
constexpr Engine::Color kWhite{1, 1, 1, 1};

// Null while no proxy component exists, so callers test the result and fall back to a locked or
// empty display.
OfficialRankProxy* Proxy() {
    return OfficialRankProxy::Instance();
}

void Icon(Engine::UISprite* sprite, const std::string& name) {
    if (!sprite)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        sprite->atlas(ui->GetAtlas(OfficialRankData::ICON_ATLAS));
    // The name is looked up in the atlas set just above, and the resize comes last because it
    // depends on the sprite chosen.
    sprite->spriteName(name);
    sprite->MakePixelPerfect();
}

void Show(Engine::SceneObject* o, bool on) {
    // SetActive is called only on a real change, so repeated refreshes do not switch objects that
    // are already in the wanted state.
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}

void Text(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

// Buttons reach the screen through the UI manager by its prefab path, so they need no pointer back
// to it.
OfficialRankView* OpenView() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui ? ui->Get<OfficialRankView>(OfficialRankView::PREFAB_PATH) : nullptr;
}

}  // namespace

// --- degree button

void OfficialRankDegreeTemplate::Awake() {
    Engine::UIBinder b(gameObject());
    iconSprite = b.TryGet<Engine::UISprite>("icon");
    nameLabel = b.TryGet<Engine::UILabel>("name");
    RegisterMessage("Click", [this](const Engine::MessageArg&) { Click(); });
}

// Called when the button is created and again when its degree is shown or a promotion ends,
// because the unlocked state can change. A degree is unlocked up to the one holding the next rank:
// with the next rank in degree 2, buttons 1 and 2 are enabled and 3 is not.
void OfficialRankDegreeTemplate::SetDegree(uint8_t degree) {
    _index = degree;
    Icon(iconSprite.get(), OfficialRankProxy::GetDegreeIconNameByDegreeIndex(degree));
    Text(nameLabel.get(), OfficialRankProxy::GetDegreeNameByDegreeIndex(degree));
    const OfficialRankProxy* proxy = Proxy();
    const bool unlocked = proxy && proxy->IsDegreeUnlocked(degree);
    if (auto* button = GetComponent<Engine::UIButton>())
        button->SetState(unlocked ? Engine::UIButton::State::Normal : Engine::UIButton::State::Disabled);
    if (iconSprite)
        iconSprite->color(unlocked ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
}

void OfficialRankDegreeTemplate::Click() {
    if (OfficialRankView* view = OpenView())
        view->ClickDegree(_index);
}

// --- rank slot

void OfficialRankTemplate::Awake() {
    Engine::UIBinder b(gameObject());
    tipsNode = b.root()->Find("tips");
    iconSprite = b.TryGet<Engine::UISprite>("icon");
    tipsLabel = b.TryGet<Engine::UILabel>("tips/label");
    textureBg1 = b.TryGet<Engine::UITexture>("bg1");
    textureBg2 = b.TryGet<Engine::UITexture>("bg2");
    unlockedEffect = b.root()->Find("unlockedEffect");
    RegisterMessage("OnPress", [this](const Engine::MessageArg&) { OnPress(); });
    RegisterMessage("OnRelease", [this](const Engine::MessageArg&) { OnRelease(); });
}

// Slots are reused for every degree, so this sets each visible part anew and leaves no look of the
// former rank behind. Without data it returns early and the visuals stay as they were.
void OfficialRankTemplate::SetData(OfficialRankView* owner, OfficialRankData::Row data,
                                   Engine::UISprite* line, bool isLastOne) {
    _data = std::move(data);
    _isLastOneInList = isLastOne;
    if (!_data)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && unlockedEffect)
        ui->AddEffect(unlockedEffect.get(), "ui_no_Rank", owner ? owner->gameObject() : nullptr, false);
    Show(tipsNode.get(), false);
    Icon(iconSprite.get(), _data->iconName);
    if (textureBg1)
        textureBg1->mainTexture("texture/shengxing_pingtai1");
    if (textureBg2)
        textureBg2->mainTexture("texture/shengxing_pingtai2");
    Text(tipsLabel.get(), OfficialRankProxy::GetRankTipsByRankID(_data->id));
    // The last slot keeps its tip open all the time; OnPress and OnRelease skip it for that
    // reason. The other slots show theirs only while held.
    if (_isLastOneInList)
        Show(tipsNode.get(), true);
    const OfficialRankProxy* proxy = Proxy();
    // With current rank 3, id 4 is Next, ids up to 3 are Reached and 5 onwards is Locked. A player
    // without a rank has id 1 as Next.
    m_look = !proxy                             ? Look::Locked
             : proxy->IsNextRank(_data->id)     ? Look::Next
             : proxy->IsUnlockedRank(_data->id) ? Look::Reached
                                                : Look::Locked;
    const Engine::Color tint = m_look == Look::Locked ? kLocked : kWhite;
    if (textureBg1)
        textureBg1->color(tint);
    if (iconSprite)
        iconSprite->color(tint);
    if (line)
        line->color(tint);
    // The second background alone tells Next from Reached; the icon, the first background and the
    // line share one tint for both.
    if (textureBg2)
        textureBg2->color(m_look == Look::Next ? kNextBg : m_look == Look::Reached ? kReachedBg : kLocked);
    Show(unlockedEffect.get(), m_look == Look::Reached);
    // The view owns a single effect object, which is moved under the slot of the next rank. The
    // position is zeroed after the new parent is set, so that it sits at that slot's origin.
    if (m_look == Look::Next && owner && owner->currentRankEffect) {
        owner->currentRankEffect->SetParent(gameObject(), false);
        owner->currentRankEffect->localPosition({0, 0, 0});
        Show(owner->currentRankEffect.get(), true);
    }
}

void OfficialRankTemplate::OnPress() {
    if (!_isLastOneInList)
        Show(tipsNode.get(), true);
}

void OfficialRankTemplate::OnRelease() {
    if (!_isLastOneInList)
        Show(tipsNode.get(), false);
}

// --- bonus list

void OfficialRankPropTemplate::Awake() {
    Engine::UIBinder b(gameObject());
    propNameLabel = b.TryGet<Engine::UILabel>("name");
    propValueLabel = b.TryGet<Engine::UILabel>("value");
    propProgressBar = b.TryGet<Engine::UIProgressBar>("bar");
}

void OfficialRankPropTemplate::SetIndex(uint32_t index) {
    std::string name;
    uint32_t value = 0, total = 0;
    // Without a proxy the name stays blank and both numbers stay 0, which gives an empty bar.
    if (const OfficialRankProxy* proxy = Proxy())
        proxy->ReadDisplayPropByIndex(index, name, value, total);
    Text(propNameLabel.get(), name);
    Text(propValueLabel.get(), std::to_string(value));
    // A bonus of 30 out of 120 fills the bar to 0.25. The zero test avoids dividing by an empty
    // total, the cast avoids integer division, and the cap keeps the bar at 1 or below.
    if (propProgressBar)
        propProgressBar->value(value == 0 || total == 0 ? 0.0f
                                                        : std::min(1.0f, static_cast<float>(value) / total));
}

void OfficialRankTotalPropertySubView::Awake() {
    Engine::UIBinder b(gameObject());
    table = b.TryGet<Engine::UITable>("table");
    templateProp = b.root()->Find("templateProp");
    propTitleLabel = b.TryGet<Engine::UILabel>("title");
    propBg = b.TryGet<Engine::UISprite>("bg");
}

// Rebuilds the rows from the template each time, so it can be called again after every promotion.
// The title and background are set even if the table or the template is absent.
void OfficialRankTotalPropertySubView::Refresh() {
    Text(propTitleLabel.get(), Language::GetLanguageById(WordTitle));
    if (propBg)
        propBg->height(BgHeight);
    if (!table || !templateProp)
        return;
    // The children are gathered first, so that destroying them cannot disturb the list being
    // walked.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : table->gameObject()->children()) old.push_back(child.get());
    for (Engine::SceneObject* child : old) Engine::SceneObject::Destroy(child);
    for (uint32_t k = 0; k < OfficialRankProxy::TOTAL_PROP_NUMS; ++k) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(templateProp.get(), table->gameObject());
        row->name("prop" + std::to_string(k));
        // The copy is switched on explicitly, because it may take over the inactive state of its
        // template.
        row->SetActive(true);
        if (auto* prop = row->GetComponent<OfficialRankPropTemplate>())
            prop->SetIndex(k);
    }
    table->Reposition();
}

std::vector<OfficialRankPropTemplate*> OfficialRankTotalPropertySubView::Props() const {
    std::vector<OfficialRankPropTemplate*> out;
    if (table)
        for (const auto& child : table->gameObject()->children())
            if (auto* p = child->GetComponent<OfficialRankPropTemplate>(); p && !child->destroying())
                out.push_back(p);
    return out;
}

void OfficialRankPopup::ShowWithData(const OfficialRankData::Row&) {
    Show(gameObject(), true);
}

void OfficialRankPopup::Hide() {
    Show(gameObject(), false);
}

// --- the screen

void OfficialRankView::Awake() {
    Engine::UIBinder b(gameObject());
    core = b.root()->Find("core");
    // The number of slots comes from the prefab: rank0, rank1 and so on until a number is absent.
    // A gap in the numbering therefore hides the slots after it from the view.
    for (int k = 0;; ++k) {
        auto* slot = b.TryGet<OfficialRankTemplate>("core/ranks/rank" + std::to_string(k));
        if (!slot)
            break;
        ranks.emplace_back(slot);
        // A line is stored for each slot even when it is null, so that lines and ranks keep the
        // same indexes.
        lines.emplace_back(b.TryGet<Engine::UISprite>("core/ranks/line" + std::to_string(k)));
    }
    svDegrees = b.TryGet<Engine::UIScrollView>("core/degreeFrame/svDegrees");
    gdDegrees = b.TryGet<Engine::UIGrid>("core/degreeFrame/svDegrees/grid");
    templateDegree = b.root()->Find("core/templateDegree");
    totalPropertySubView = b.TryGet<OfficialRankTotalPropertySubView>("core/totalProperty");
    promoteBtn = b.TryGet<Engine::UIButton>("core/promoteBtn");
    btnPromoteLabel = b.TryGet<Engine::UILabel>("core/promoteBtn/label");
    promoteBonusLabel = b.TryGet<Engine::UILabel>("core/promoteBonus");
    promoteCostLabel = b.TryGet<Engine::UILabel>("core/promoteCost");
    currentDegreeMark = b.root()->Find("core/currentDegreeMark");
    currentRankEffect = b.root()->Find("core/currentRankEffect");
    rankUpSuccessEffect = b.root()->Find("core/rankUpSuccessEffect");
    goMaskCollider = b.root()->Find("goMaskCollider");
    texture_character = b.TryGet<Engine::UITexture>("core/texture_character");
    RegisterMessage("ClickPromote", [this](const Engine::MessageArg&) { ClickPromote(); });
    UI::BaseView::Awake();
}

// Prepares what stays the same while the screen is open. Effects are attached to their holders
// first and the holders then hidden, to be switched on when a rank calls for them.
void OfficialRankView::InitFixedObjects() {
    Text(btnPromoteLabel.get(), Language::GetLanguageById(WordPromote));
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        if (currentRankEffect)
            ui->AddEffect(currentRankEffect.get(), "ui_Rank", gameObject(), false);
        if (rankUpSuccessEffect)
            ui->AddEffect(rankUpSuccessEffect.get(), "ui_Rank_promotion", gameObject(), false);
    }
    Show(currentRankEffect.get(), false);
    Show(rankUpSuccessEffect.get(), false);
    Show(goMaskCollider.get(), false);
    // The template itself is never a button on the screen; OnStartProc copies it and activates the
    // copies.
    Show(templateDegree.get(), false);
}

void OfficialRankView::RegisterDelegates() {
    if (auto* c = Controller::OfficialRankController::Instance()) {
        c->delegateUpdatedOfficialRank.Add(this, &OfficialRankView::RefreshCurrentRank);
        c->resetButtonDelegate.Add(this, &OfficialRankView::ResetWaitStat);
    }
    if (auto* heroes = Hero::Model::HeroProxy::instance)
        heroes->setStarLevelHandler.Add(this, &OfficialRankView::StoreTempHeroInfo);
    // Remembers that handlers were added, so UnregisterDelegates does nothing when called before
    // this or a second time.
    m_hooked = true;
}

void OfficialRankView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    // The controller and the hero proxy may be gone by the time the view closes, so each is looked
    // up again and tested.
    if (auto* c = Controller::OfficialRankController::Instance()) {
        c->delegateUpdatedOfficialRank.Remove(this, &OfficialRankView::RefreshCurrentRank);
        c->resetButtonDelegate.Remove(this, &OfficialRankView::ResetWaitStat);
    }
    if (auto* heroes = Hero::Model::HeroProxy::instance)
        heroes->setStarLevelHandler.Remove(this, &OfficialRankView::StoreTempHeroInfo);
    m_hooked = false;
}

void OfficialRankView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    // The background is assigned only if the texture can be loaded; otherwise the one from the
    // prefab stays.
    if (texture_character && Language::Load(std::string("texture/") + TEXTURE_BG))
        texture_character->mainTexture(std::string("texture/") + TEXTURE_BG);
    // Degree buttons, once.
    if (templateDegree && gdDegrees) {
        for (uint8_t d = 1; d <= OfficialRankData::GetTotalDegreeNum(); ++d) {
            Engine::SceneObject* o =
                Engine::SceneObject::Instantiate(templateDegree.get(), gdDegrees->gameObject());
            o->name("degree" + std::to_string(d));
            o->SetActive(true);
            auto* button = o->GetComponent<OfficialRankDegreeTemplate>();
            if (button)
                button->SetDegree(d);
            // A null entry is stored too, which keeps degree d at index d - 1; users of the list
            // test the entry.
            _degreeBtns.emplace_back(button);
        }
        gdDegrees->Reposition();
        if (svDegrees)
            svDegrees->ResetPosition();
    }
    // Must follow the creation of the buttons, because the mark and the scrolling need the button
    // of the current degree.
    ShowCurrentDegree();
    RefreshPromote();
    if (totalPropertySubView)
        totalPropertySubView->Refresh();
    StartCoroutine(FitClip(), "FitClip");
}

void OfficialRankView::OnDestroy() {
    _lstCurrentDegree.clear();
    _degreeBtns.clear();
    UI::BaseView::OnDestroy();
}

// Fits the clip area of the degree row to the width of the frame around it. It waits for the end
// of the frame, so that the width is read after this frame's layout work. Only the width is
// replaced; the other three values of the region are kept.
Engine::Task OfficialRankView::FitClip() {
    co_await Engine::EndOfFrame();
    Engine::UIPanel* panel = svDegrees ? svDegrees->panel() : nullptr;
    Engine::SceneObject* frame = svDegrees ? svDegrees->gameObject()->parent() : nullptr;
    auto* sprite = frame ? frame->GetComponent<Engine::UISprite>() : nullptr;
    if (!panel || !sprite)
        co_return;
    Engine::Vector4 clip = panel->baseClipRegion();
    clip.z = static_cast<float>(sprite->width());
    panel->baseClipRegion(clip);
    m_clipWidth = clip.z;
}

// Stays true after the scrolling has ended, because the component is then disabled and not
// removed.
bool OfficialRankView::CentredOnDegree() const {
    return _centerOnChild.get() != nullptr;
}

void OfficialRankView::CentreOn(Engine::SceneObject* button) {
    if (!gdDegrees || !button)
        return;
    Engine::SceneObject* grid = gdDegrees->gameObject();
    auto* centre = grid->GetComponent<Engine::UICenterOnChild>();
    // The centring component is added on the first use and only switched on again later, so the
    // grid never gathers several from here.
    if (centre)
        centre->enabled(true);
    else
        centre = grid->AddComponent<Engine::UICenterOnChild>();
    _centerOnChild = centre;
    // A new request can arrive before the last scroll has finished; removing this view's handler
    // first leaves just one registered.
    centre->onFinished.Remove(this);
    centre->onFinished.Add(this, [this] {
        GameBase::MDebug::LogWarning("OnChildCentered");
        if (Engine::UICenterOnChild* c = _centerOnChild.get()) {
            c->onFinished.Remove(this);
            // Switched off once the button is centred, so that the player can drag the row freely
            // without being pulled back.
            c->enabled(false);
        }
    });
    centre->CenterOn(button);
}

void OfficialRankView::ShowCurrentDegree() {
    const OfficialRankProxy* proxy = Proxy();
    // Without a proxy the screen falls back to degree 1 with no rows, which hides all the slots.
    ShowDegree(proxy ? proxy->GetCurrentDegreeIndex() : 1, proxy ? proxy->GetCurrentRankDataList() : nullptr);
    // A degree far down the row is scrolled into view.
    const uint8_t degree = m_shownDegree;
    // Degrees below CentreFromDegree are left where they are. The size and null tests matter
    // because the button list may be shorter than the degree number suggests.
    if (degree >= CentreFromDegree && degree <= _degreeBtns.size() && _degreeBtns[degree - 1])
        CentreOn(_degreeBtns[degree - 1]->gameObject());
}

Engine::SceneObject* OfficialRankView::CentredDegreeButton() const {
    const Engine::UICenterOnChild* centre = _centerOnChild.get();
    return centre ? centre->centeredObject() : nullptr;
}

void OfficialRankView::ShowDegree(uint8_t degree, const OfficialRankData::RowList* rows) {
    m_shownDegree = degree;
    // Copies the list of shared rows, so the slots' data survives a rebuild of the table. A null
    // list, as for an unknown degree, becomes an empty one.
    _lstCurrentDegree = rows ? *rows : OfficialRankData::RowList();
    if (degree >= 1 && degree <= _degreeBtns.size() && _degreeBtns[degree - 1]) {
        OfficialRankDegreeTemplate* button = _degreeBtns[degree - 1].get();
        if (currentDegreeMark) {
            // There is one mark for all the buttons; it is moved under the chosen one and centred
            // on it.
            currentDegreeMark->SetParent(button->gameObject(), false);
            currentDegreeMark->localPosition({0, 0, 0});
        }
        button->SetDegree(degree);
    }
    for (size_t i = 0; i < ranks.size(); ++i) {
        OfficialRankTemplate* slot = ranks[i].get();
        if (!slot)
            continue;
        // Slots beyond the degree's rows are hidden: with 5 slots and 3 rows, slots 3 and 4
        // disappear. They are shown again when a longer degree is chosen.
        if (i < _lstCurrentDegree.size()) {
            Show(slot->gameObject(), true);
            // Line i - 1 leads to slot i and takes that slot's tint, so the first slot has none to
            // colour.
            Engine::UISprite* line = i > 0 ? lines[i - 1].get() : nullptr;
            slot->SetData(this, _lstCurrentDegree[i], line, i + 1 == ranks.size());
        } else {
            Show(slot->gameObject(), false);
        }
    }
}

void OfficialRankView::RefreshPromote() {
    OfficialRankProxy* proxy = Proxy();
    if (!proxy)
        return;
    Text(promoteBonusLabel.get(), proxy->GetNextRankTips());
    Text(promoteCostLabel.get(), proxy->GetNextRankCost());
    // The result decides the look of the cost: green when all costs are covered, red when one
    // falls short. At the top of the ladder the button gets another word and is disabled, and both
    // texts above come back empty.
    switch (proxy->IsPromoteRequirementReached()) {
        case OfficialRankProxy::Reached:
            if (promoteCostLabel)
                promoteCostLabel->color(kGreen);
            break;
        case OfficialRankProxy::TopOfLadder:
            Text(btnPromoteLabel.get(), Language::GetLanguageById(WordTop));
            if (promoteBtn)
                promoteBtn->isEnabled(false);
            break;
        default:
            if (promoteCostLabel)
                promoteCostLabel->color(Engine::Color::red());
            break;
    }
}

void OfficialRankView::ClickDegree(uint8_t degree) {
    // Browsing is blocked while an answer is awaited, because the promotion effect will be placed
    // on a slot of the degree now on show.
    if (mWaitForServerResponse)
        return;
    ShowDegree(degree, OfficialRankProxy::GetRankDataListByDegreeIndex(degree));
}

void OfficialRankView::ClickPromote() {
    if (mWaitForServerResponse)
        return;
    // Raised before the request goes out, so that a second click cannot send another one. With no
    // controller nothing is sent, and the flag is lowered at once.
    mWaitForServerResponse = true;
    auto* c = Controller::OfficialRankController::Instance();
    if (!c) {
        mWaitForServerResponse = false;
        return;
    }
    if (c->SendUpdateRankRequest()) {
        const OfficialRankProxy* proxy = Proxy();
        // The player may have browsed to another degree. Returning to the one with the next rank
        // matters because RefreshCurrentRank picks the slot by rankIndex alone: from the last rank
        // of degree 1 the view moves to degree 2, and the new rank with index 1 lands on slot 0.
        if (proxy)
            ShowDegree(proxy->GetCurrentDegreeIndex(), proxy->GetCurrentRankDataList());
    }
}

Engine::SceneObject* OfficialRankView::CurrentRankEffectParent() const {
    // Gives the slot holding the effect, and null while the effect is hidden, even though it still
    // has a parent then.
    return currentRankEffect && currentRankEffect->activeSelf() ? currentRankEffect->parent() : nullptr;
}

// Keeps the hero before and after a star change until ShowReward needs the pair. Without a hero
// proxy the new hero is null, and no star screen will be opened.
void OfficialRankView::StoreTempHeroInfo(uint64_t guid, uint32_t, uint32_t,
                                         std::shared_ptr<const Hero::Model::HeroInfo> old) {
    const auto* heroes = Hero::Model::HeroProxy::instance;
    _oldHeroInfo = std::move(old);
    _newHeroInfo = heroes ? heroes->GetHero(guid) : nullptr;
}

void OfficialRankView::RefreshCurrentRank() {
    // The mask stays up from here until the last step of Promoted().
    Show(goMaskCollider.get(), true);
    const OfficialRankProxy* proxy = Proxy();
    const OfficialRankData::Row current = proxy ? proxy->GetCurrentRankData() : nullptr;
    // rankIndex starts at 1 and slots at 0, hence the lower bound: index 0 would wrap in the
    // subtraction. A rank without a slot just goes without the effect.
    if (current && rankUpSuccessEffect && current->rankIndex >= 1 && current->rankIndex <= ranks.size() &&
        ranks[current->rankIndex - 1]) {
        rankUpSuccessEffect->SetParent(ranks[current->rankIndex - 1]->gameObject(), false);
        rankUpSuccessEffect->localPosition({0, 0, 0});
        Show(rankUpSuccessEffect.get(), true);
    }
    UI::SoundMgr::PlayEff(gameObject(), "/effect/strengthup");
    // An update that arrives during the wait restarts it, so the reward and the notification are
    // not run twice side by side.
    StopAllCoroutines();
    StartCoroutine(Promoted(), "Promoted");
}

Engine::Task OfficialRankView::Promoted() {
    // Leaves the success effect on screen for a moment; the slots are not refilled until it has
    // been hidden.
    co_await Engine::WaitSeconds(PromotionSeconds);
    Show(rankUpSuccessEffect.get(), false);
    ShowReward();
    // May move on to the next degree when the new rank is the last of its own, so it runs after
    // the effect that was placed on the old slots.
    ShowCurrentDegree();
    // The new rank may have unlocked a further degree, so each button is set again with its own
    // number to update its state and colour.
    for (const auto& button : _degreeBtns)
        if (button)
            button->SetDegree(button->Degree());
    RefreshPromote();
    if (totalPropertySubView)
        totalPropertySubView->Refresh();
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(PromotedNotification);
    // Comes last, so the mask covers the whole refresh and the notification.
    Show(goMaskCollider.get(), false);
}

void OfficialRankView::ShowReward() {
    const OfficialRankProxy* proxy = Proxy();
    const OfficialRankData::Row row = proxy ? proxy->GetCurrentRankData() : nullptr;
    if (!row)
        return;
    // One reward is presented per rank, and the first match ends the method: items, then an
    // attribute bonus, then a star.
    if (!row->rewardItems.empty()) {
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(row->rewardItems);
        return;
    }
    if (row->hasPropBonus) {
        UI::Alert::FlyWordsProperty(OfficialRankProxy::GetRankTipsByRankID(row->id));
        return;
    }
    // The star screen compares two states of a hero, so it needs both that StoreTempHeroInfo
    // saved.
    if (!_oldHeroInfo || !_newHeroInfo)
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* star =
        ui ? ui->Open<Hero::View::StarSuccessView>(Hero::View::StarSuccessView::PrefabPath) : nullptr;
    UI::SoundMgr::PlayEff(gameObject(), Game::GameData::GetGameData().soundUIupwin);
    // A star below 2 has no star before it: both counts stop at 0 instead of wrapping round.
    const uint32_t before = row->star >= 2 ? std::min<uint32_t>(row->star - 2, 255) : 0;
    // The rank's star is turned into a step from one count to the next: star 4 gives 2 before and
    // 3 after, star 2 gives 0 and 1. Both are capped at 255.
    const uint32_t after = row->star >= 1 ? std::min<uint32_t>(row->star - 1, 255) : 0;
    if (star)
        star->SetInfo(_newHeroInfo, before, after, _oldHeroInfo);
    // Released after use, so that a later rank cannot present this star change again.
    _oldHeroInfo.reset();
    _newHeroInfo.reset();
}

}  // namespace Zel::OfficialRank::View
