/*
 * Draws what floats around a soldier in battle: name, level, stars, health bar, buff icons, speech
 * and flying texts. Parts are found by layout path and may be null, so the setters check them
 * before use. Flying texts take a longer path: a Fly method words the message, Enqueue files it
 * under its kind, LateUpdate releases entries at intervals, and PlayEff fills an object from the
 * battle's pool. When that object's FlyTextEnd countdown runs out, ClearEff hands it back. The
 * pools are shared through the battle object, while the queues belong to each view.
 */
#include "battle/SoldierHeadView.h"

#include <cmath>

#include "battle/BattleProxy.h"
#include "battle/StarRow.h"
#include "battle/buff/BuffData.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::Battle::View {

// --- FlyTextEnd

bool FlyTextEnd::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key != "life")
        return false;
    // A value that does not read as a float leaves life as it was, and the method still returns
    // true.
    if (auto v = value.Float())
        life = *v;
    return true;
}

void FlyTextEnd::OnEnable() {
    // Pooled objects are switched on again for each text, so every activation needs a fresh
    // countdown.
    RestartCoroutine(Countdown(), "Countdown");
}

Engine::Task FlyTextEnd::Countdown() {
    // Real seconds, in step with the unscaled time LateUpdate uses to space the texts.
    co_await Engine::WaitRealSeconds(life);
    onEnd.Invoke(this);
}

// --- FlyTextPools

FlyTextPools* FlyTextPools::ForBattle() {
    // The pools hang on the battle object and are made on first request; without a battle the
    // result is null.
    Model::BattleProxy* b = Model::BattleProxy::instance;
    if (!b)
        return nullptr;
    FlyTextPools* pools = b->GetComponent<FlyTextPools>();
    return pools ? pools : b->gameObject()->AddComponent<FlyTextPools>();
}

// Fills the battle's pool slots from the layout's templates. An early return leaves the slots as
// they were, and PlayEff drops texts that have no pool.
void FlyTextPools::Awake() {
    auto* battle = GetComponent<Model::BattleProxy>();
    if (!battle) {
        MDebug::LogWarning("FlyTextPools: not on a battle object; flying texts are not shown");
        return;
    }
    _parking = Engine::SceneObject::Create("FlyTextTemplates", gameObject());
    _parking->SetActive(false);
    auto asset = Language::Load(PATH);
    if (!asset) {
        MDebug::LogWarning(std::string("FlyTextPools: no layout \"") + PATH +
                           "\"; flying texts are not shown");
        return;
    }
    // Built under the inactive node so the templates never run.
    _templates = Engine::UILayout::Build(asset->bytes, _parking.get(), PATH);
    if (!_templates)
        return;
    // The order must match the template letters: kind 0 is "A" and fills poolA, kind 11 is "L" and
    // fills poolL. Swapping two entries would show one kind's texts in the other's template.
    Engine::Ref<GameBase::ObjectPool::SceneObjectPool>* pools[KINDS] = {
        &battle->poolA, &battle->poolB, &battle->poolC, &battle->poolD, &battle->poolE, &battle->poolF,
        &battle->poolG, &battle->poolH, &battle->poolI, &battle->poolJ, &battle->poolK, &battle->poolL};
    for (int kind = 0; kind < KINDS; ++kind) {
        const std::string name(1, static_cast<char>('A' + kind));
        Engine::SceneObject* original = _templates->FindChild(name);
        // A letter absent from the layout costs only that kind its pool.
        if (!original)
            continue;
        Engine::SceneObject* holder = Engine::SceneObject::Create("pool" + name, gameObject());
        auto* pool = holder->AddComponent<GameBase::ObjectPool::SceneObjectPool>();
        pool->template_ = original;
        *pools[kind] = pool;
    }
}

// --- SoldierHeadView

SoldierHeadView* SoldierHeadView::GetSoldierHeadView(Soldier::SoldierInstance* si,
                                                     Engine::SceneObject* parent) {
    auto asset = Language::Load(PATH);
    Engine::SceneObject* root = asset ? Engine::UILayout::Build(asset->bytes, parent, PATH) : nullptr;
    // The caller gets a view even without a layout: on the bare node the parts stay unset and the
    // setters skip them.
    if (!root) {
        MDebug::LogWarning(std::string("SoldierHeadView: no layout \"") + PATH + "\"");
        root = Engine::SceneObject::Create("SoldierHeadView", parent);
    }
    root->name("SoldierHeadView");
    SoldierHeadView* view = root->GetComponent<SoldierHeadView>();
    if (!view)
        view = root->AddComponent<SoldierHeadView>();
    // Set after the component is attached, so nothing that Awake runs may count on it; DepthBase
    // gives 0 while it is null.
    view->_si = si;
    return view;
}

// The paths are a contract with the layout: renaming a node there leaves its part null and
// silently turns that part off.
void SoldierHeadView::BindParts() {
    Engine::UIBinder p(gameObject());
    itemTabel = p.TryGet<Engine::UITable>("table");
    nameLabel = p.TryGet<Engine::UILabel>("table/name");
    nameLabelForNpc = p.TryGet<Engine::UILabel>("npcName");
    levelLabel = p.TryGet<Engine::UILabel>("table/level/label");
    jobIconSpirte = p.TryGet<Engine::UISprite>("table/level/job");
    // Kept as a plain component; StarNum casts it back to StarRow.
    if (Engine::SceneObject* stars = gameObject()->Find("table/stars"))
        starView = dynamic_cast<Engine::Component*>(stars->GetComponent<StarRow>());
    hpBar = p.TryGet<Engine::UIProgressBar>("table/hp");
    hpBarFill = p.TryGet<Engine::UISprite>("table/hp/fill");
    hpBarBossIcon = gameObject()->Find("table/hp/boss");
    talkLabel = p.TryGet<Engine::UILabel>("table/talk");
    sprPlayerTitle = p.TryGet<Engine::UISprite>("table/title");
    lbTitle = p.TryGet<Engine::UILabel>("table/title/label");
    buffRootUIGrid = p.TryGet<Engine::UIGrid>("buffs");
    buffTemplate = gameObject()->Find("buffTemplate");
    nationalSprite = p.TryGet<PlayerInfoMsg::View::NationalSpriteTemp>("table/name/national");
    flyRoot = gameObject()->Find("fly");
    // PlayEff needs a parent for its texts, so the view itself stands in for a missing "fly" node.
    if (!flyRoot)
        flyRoot = gameObject();
}

void SoldierHeadView::Awake() {
    // Must come first: the Show calls below would otherwise find null parts and leave the layout's
    // own visibility in place.
    BindParts();
    ShowHpBar(false, false, false);
    ShowNameLabel(false);
    ShowTalkLabel(false);
    ShowStarView(false);
    ShowLevelLabel(false);
    // Nothing to wait for, so the first text of a kind plays at the next LateUpdate.
    _effQueueDelayArr.fill(0);
}

// Unsubscribes from the countdowns still running, so that none of them calls into a destroyed
// view.
void SoldierHeadView::OnDestroy() {
    // Texts still playing go with the view (they are its children); queued ones are dropped.
    for (const auto& end : _playing)
        if (end)
            end->onEnd.RemoveAll(this);
    _playing.clear();
}

// Run by the setters after a row is shown, hidden or refilled, so that the table places its rows
// anew.
void SoldierHeadView::Relayout() {
    if (itemTabel)
        itemTabel->Reposition();
}

void SoldierHeadView::ShowHpBar(bool show, bool isEnemy, bool isBoss) {
    if (hpBar) {
        hpBar->gameObject()->SetActive(show);
        // When hiding, isEnemy and isBoss are ignored and the old fill and icon stay set.
        if (show) {
            if (hpBarBossIcon)
                hpBarBossIcon->SetActive(isBoss);
            if (hpBarFill)
                hpBarFill->spriteName(UI::UIUtil::GetBattleSolderHPBar(isEnemy));
        }
    }
    Relayout();
}

// Changes only how far the bar is filled, so the table is not laid out again.
void SoldierHeadView::SoldierHp(float value) {
    if (hpBar)
        hpBar->value(value);
}

void SoldierHeadView::ShowNameLabel(bool show) {
    if (nameLabel)
        nameLabel->gameObject()->SetActive(show);
    Relayout();
}

void SoldierHeadView::NameLabelSize(int size) {
    if (nameLabel)
        nameLabel->fontSize(size);
    Relayout();
}

void SoldierHeadView::SoldierName(const std::string& name) {
    if (nameLabel)
        nameLabel->text(name);
    Relayout();
}

void SoldierHeadView::SetSoldierLevel(const std::string& level, const std::string& jobIcon) {
    if (levelLabel)
        levelLabel->text(level);
    if (jobIconSpirte)
        jobIconSpirte->spriteName(jobIcon);
    Relayout();
}

void SoldierHeadView::ShowLevelLabel(bool show) {
    // Toggles the parent node "table/level", which takes the job icon along with the label.
    if (levelLabel && levelLabel->gameObject()->parent())
        levelLabel->gameObject()->parent()->SetActive(show);
    Relayout();
}

void SoldierHeadView::StarNum(uint32_t n) {
    if (auto* stars = dynamic_cast<StarRow*>(starView.get()))
        stars->StarNum(n);
    Relayout();
}

void SoldierHeadView::ShowStarView(bool show) {
    if (starView)
        starView->gameObject()->SetActive(show);
    Relayout();
}

void SoldierHeadView::SoldierNational(uint32_t country, bool isSelf) {
    if (nationalSprite)
        nationalSprite->setInfo(country, isSelf);
    Relayout();
}

void SoldierHeadView::ShowPlayerTitle(bool show, const HeadViewTitleRow* title) {
    if (sprPlayerTitle) {
        // A null title hides the plate even when show is true.
        const bool on = show && title;
        sprPlayerTitle->gameObject()->SetActive(on);
        if (on) {
            // The icon name belongs to the title's atlas, so the atlas is switched before the name
            // is set.
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                sprPlayerTitle->atlas(ui->GetAtlas(title->TitleAtlasName()));
            sprPlayerTitle->spriteName(title->TitleIconName());
            if (lbTitle) {
                lbTitle->text(Language::GetLanguageById(title->TitleNameWordId()));
                lbTitle->gradientBottom = title->TitleLabelColor();
                lbTitle->effectColor = title->TitleSurroundingColor();
            }
        }
    }
    Relayout();
}

void SoldierHeadView::Talk(const std::string& text) {
    // Empty text ends the speech: the label is hidden and keeps its last words.
    if (text.empty()) {
        ShowTalkLabel(false);
        return;
    }
    if (talkLabel)
        talkLabel->text(text);
    ShowTalkLabel(true);
}

void SoldierHeadView::ShowTalkLabel(bool show) {
    if (talkLabel)
        talkLabel->gameObject()->SetActive(show);
    Relayout();
}

// Takes a snapshot of the widgets' depths at the time of the call, which LateUpdate then shifts by
// the soldier's position. Switching it off stops the updates but leaves the widgets at their last
// shifted depth.
void SoldierHeadView::EnableDepth(bool value) {
    _enableDepth = value;
    // LateUpdate pairs the two lists by index, so they are cleared and filled together.
    _needChangeDepthUIWidget.clear();
    _needChangeDepthUIWidgetDepth.clear();
    if (!value)
        return;
    // Inactive widgets are included, since Awake has already hidden several parts.
    for (Engine::UIWidget* w : gameObject()->GetComponentsInChildren<Engine::UIWidget>(true)) {
        _needChangeDepthUIWidget.emplace_back(w);
        _needChangeDepthUIWidgetDepth.push_back(w->depth());
    }
}

int SoldierHeadView::DepthBase() const {
    if (!_si)
        return 0;
    // The limit of 2.0e9 used below leaves about 147 million up to the largest int, so adding a
    // widget's own small depth does not overflow.
    const float z = _si->gameObject()->localPosition().z * Z_WEIGHT;
    // Far outside the int range the depth would be meaningless; clamp rather than overflow.
    return static_cast<int>(std::clamp(z, -2.0e9f, 2.0e9f));
}

// --- buffs

void SoldierHeadView::AddBuff(const Buff::BuffData& row) {
    // Icon and flying word are independent: a buff without an atlas can still fly its word, and
    // one without flyWordsId shows just its icon.
    if (!row.iconAtlas.empty() && buffRootUIGrid && buffTemplate) {
        Engine::SceneObject* icon = nullptr;
        // Pooled references may have gone null, so these are discarded until a live icon turns up;
        // with none left, the template is cloned.
        while (!buffGOPool.empty() && !icon) {
            icon = buffGOPool.back().get();
            buffGOPool.pop_back();
        }
        if (!icon)
            icon = Engine::SceneObject::Instantiate(buffTemplate.get(), buffRootUIGrid->gameObject());
        icon->SetParent(buffRootUIGrid->gameObject(), false);
        icon->SetActive(true);
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                sprite->atlas(ui->GetAtlas(row.iconAtlas));
            sprite->spriteName(row.icon);
        }
        // Adding an id again replaces its icon. The old one is hidden and pooled, which keeps one
        // visible icon per id.
        if (auto old = _buffDic.find(row.id);
            old != _buffDic.end() && old->second && old->second.get() != icon) {
            old->second->SetActive(false);
            buffGOPool.push_back(old->second);
        }
        _buffDic[row.id] = icon;
        buffRootUIGrid->Reposition();
        if (hpBar) {
            // Puts the grid below the bar: a bar at y 40 with height 12 gives 40 - (12 + 5) = 23.
            // Starting from the bar's position each time keeps repeated calls from drifting.
            Engine::Vector3 pos = hpBar->gameObject()->localPosition();
            const auto* bg = hpBar->GetComponent<Engine::UIWidget>();
            pos.y -= (bg ? static_cast<float>(bg->height()) : 0.0f) + 5;
            buffRootUIGrid->gameObject()->localPosition(pos);
        }
    }
    const std::string word = row.flyWordsId ? Language::GetLanguageById(row.flyWordsId) : std::string();
    if (!word.empty()) {
        // Reddish for debuffs, near white for the rest; the same colour goes to top and bottom, so
        // the word has no gradient.
        const Engine::Color c =
            row.isDeBuff ? Engine::Color::FromBytes(254, 56, 98) : Engine::Color::FromBytes(239, 247, 249);
        PlayEffJ(word, c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
    }
}

void SoldierHeadView::RemoveBuff(uint32_t buffId) {
    auto it = _buffDic.find(buffId);
    // Buffs added without an icon are not in the dictionary either, so removing them ends here.
    if (it == _buffDic.end())
        return;
    if (it->second) {
        it->second->SetActive(false);
        buffGOPool.push_back(it->second);
    }
    _buffDic.erase(it);
    if (buffRootUIGrid)
        buffRootUIGrid->Reposition();
}

void SoldierHeadView::ClearBuff() {
    // Destroys the icons on show instead of pooling them; those already in buffGOPool stay there
    // for reuse.
    for (auto& [id, go] : _buffDic)
        if (go)
            Engine::SceneObject::Destroy(go.get());
    _buffDic.clear();
}

// --- flying texts

std::optional<std::string> SoldierHeadView::NumberText(float change) {
    // No text for a non-finite or practically zero change. Otherwise sign and fraction are
    // dropped: -12.7 gives "12" and 0.4 gives "0".
    if (!std::isfinite(change) || std::fabs(change) < 1e-6f)
        return std::nullopt;
    const double whole = std::floor(std::fabs(static_cast<double>(change)));
    // Converting a double beyond the uint64_t range, which ends near 1.84e19, is undefined, so
    // huge values show the maximum instead.
    if (whole >= 1.8e19)
        return std::to_string(UINT64_MAX);
    return std::to_string(static_cast<uint64_t>(whole));
}

void SoldierHeadView::FlyHp(float change, bool crit, bool isFatal, bool isPhyReduce, bool isMagReduce,
                            bool isTakeoffEquip) {
    const auto number = NumberText(change);
    if (!number)
        return;
    // Strong changes get a worded text around the number. If several flags are set, fatal wins
    // over crit, and crit over isTakeoffEquip.
    const bool strong = crit || isFatal || isTakeoffEquip;
    std::string text = *number;
    if (strong)
        text = Language::GetLanguageById(isFatal ? 10310055 : crit ? 10310051 : 10310058, *number);
    if (isPhyReduce)
        text += "(" + Language::GetLanguageById(10310056) + ")";
    else if (isMagReduce)
        text += "(" + Language::GetLanguageById(10310057) + ")";
    // The number has lost its sign, so the kind carries it: a crit of -35.8 becomes a worded "35"
    // in B, while a plain +20 becomes "20" in C.
    if (strong)
        change > 0 ? PlayEffD(text) : PlayEffB(text);
    else
        change > 0 ? PlayEffC(text) : PlayEffA(text);
}

void SoldierHeadView::FlyAnger(float change, bool isKill) {
    const auto number = NumberText(change);
    if (!number)
        return;
    const std::string text = isKill ? Language::GetLanguageById(10310052, *number) : *number;
    // As with health, the sign survives only in the choice of kind.
    change < 0 ? PlayEffF(text) : PlayEffE(text);
}

// Both dodge texts share kind G, so on one view they wait for each other.
void SoldierHeadView::FlyDodgeSender() {
    PlayEffG(Language::GetLanguageById(10310053));
}
void SoldierHeadView::FlyDodgeReceiver() {
    PlayEffG(Language::GetLanguageById(10310054));
}
void SoldierHeadView::FlyComboSkill(const std::string& name) {
    PlayEffK(name);
}
void SoldierHeadView::FlyDaZhaoSkill(const std::string& name) {
    PlayEffL(name);
}
// The level is ignored and the label text is empty, so whatever shows comes from the template;
// FlyExp works the same way.
void SoldierHeadView::FlyLevel(uint32_t) {
    PlayEffH("");
}
void SoldierHeadView::FlyExp(uint32_t) {
    PlayEffI("");
}

// Only files the text; nothing shows until LateUpdate. The kind indexes the depth tables and the
// queue list unchecked, so it must be in range.
void SoldierHeadView::Enqueue(int kind, const std::string& msg, Engine::Color top, Engine::Color bottom) {
    // Offsets from the soldier's depth base, by kind. A 0 leaves the template's depth alone; the
    // last two kinds lie on top, label 10 over background 9.
    static constexpr int kDepthLabel[_effQueueListCount] = {6, 7, 6, 7, 7, 7, 8, 8, 8, 8, 10, 10};
    static constexpr int kDepthBg[_effQueueListCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9};
    TmpCls entry;
    if (Model::BattleProxy* battle = Model::BattleProxy::instance) {
        // The first text of a battle finds no pool, so the pools are set up and the slot is read
        // again. It may still be null, which PlayEff handles.
        if (!battle->FlyTextPoolOf(kind))
            FlyTextPools::ForBattle();
        entry.pool = battle->FlyTextPoolOf(kind);
    }
    entry.msg = msg;
    entry.colorTop = top;
    entry.colorBottom = bottom;
    entry.depthLabel = kDepthLabel[kind];
    entry.depthBg = kDepthBg[kind];
    _effQueueList[kind]->push_back(std::move(entry));
}

void SoldierHeadView::PlayEffA(const std::string& msg) {
    Enqueue(A, msg);
}
void SoldierHeadView::PlayEffB(const std::string& msg) {
    Enqueue(B, msg);
}
void SoldierHeadView::PlayEffC(const std::string& msg) {
    Enqueue(C, msg);
}
void SoldierHeadView::PlayEffD(const std::string& msg) {
    Enqueue(D, msg);
}
void SoldierHeadView::PlayEffE(const std::string& msg) {
    Enqueue(E, msg);
}
void SoldierHeadView::PlayEffF(const std::string& msg) {
    Enqueue(F, msg);
}
void SoldierHeadView::PlayEffG(const std::string& msg) {
    Enqueue(G, msg);
}
void SoldierHeadView::PlayEffH(const std::string& msg) {
    Enqueue(H, msg);
}
void SoldierHeadView::PlayEffI(const std::string& msg) {
    Enqueue(I, msg);
}
// An all-zero top colour counts as no colour in PlayEff, and the bottom colour is then ignored
// too.
void SoldierHeadView::PlayEffJ(const std::string& msg, float topR, float topG, float topB, float topA,
                               float bottomR, float bottomG, float bottomB, float bottomA) {
    Enqueue(J, msg, Engine::Color(topR, topG, topB, topA), Engine::Color(bottomR, bottomG, bottomB, bottomA));
}
void SoldierHeadView::PlayEffK(const std::string& msg) {
    Enqueue(K, msg);
}
void SoldierHeadView::PlayEffL(const std::string& msg) {
    Enqueue(L, msg);
}

void SoldierHeadView::LateUpdate() {
    if (_enableDepth) {
        // Adds the base to the recorded depth, not the current one, so it does not pile up:
        // recorded 7 with base 300 stays 307 on every frame.
        const int base = DepthBase();
        for (size_t i = 0; i < _needChangeDepthUIWidget.size(); ++i)
            if (auto* w = _needChangeDepthUIWidget[i].get())
                w->depth(_needChangeDepthUIWidgetDepth[i] + base);
    }
    if (targetTransfrom && targetTransfrom->rotation() != gameObject()->rotation())
        gameObject()->rotation(targetTransfrom->rotation());
    // Real time: the texts keep flowing while the battle is paused or slowed.
    const float dt = Engine::Time::unscaledDeltaTime();
    // Each kind has its own queue and delay, so different kinds may start in one frame while texts
    // of the same kind stay spaced.
    for (int i = _effQueueListCount - 1; i >= 0; --i) {
        // Counts down with an empty queue too, so a text arriving after a quiet spell plays at
        // once.
        if (_effQueueDelayArr[i] > 0)
            _effQueueDelayArr[i] -= dt;
        std::deque<TmpCls>& queue = *_effQueueList[i];
        if (!queue.empty() && _effQueueDelayArr[i] <= 0) {
            // Set afresh rather than added to the remainder, so one long frame does not release a
            // burst of texts.
            _effQueueDelayArr[i] = QUEUE_INTERVAL;
            TmpCls entry = std::move(queue.front());
            queue.pop_front();
            PlayEff(std::move(entry));
        }
    }
}

void SoldierHeadView::PlayEff(TmpCls entry) {
    GameBase::ObjectPool::SceneObjectPool* pool = entry.pool.get();
    std::optional<Engine::Ref<Engine::SceneObject>> taken = pool ? pool->ExitPool() : std::nullopt;
    Engine::SceneObject* go = taken ? taken->get() : nullptr;
    // Without a pool, or when the pool yields nothing, the text is dropped and not queued again.
    if (!go)
        return;
    go->SetParent(flyRoot.get(), false);
    // Stays inactive while it is filled: the SetActive(true) at the end starts the countdown, and
    // by then text, depth and handler must be in place.
    go->SetActive(false);
    auto* label = go->GetComponentInChildren<Engine::UILabel>(true);
    // An object without a label cannot show the text and goes straight back, so the pool does not
    // lose it.
    if (!label) {
        pool->EnterPool(*taken);
        return;
    }
    FlyTextEnd* end = go->GetComponent<FlyTextEnd>();
    // Once added, the component stays on the object for its later uses.
    if (!end)
        end = go->AddComponent<FlyTextEnd>();
    entry.go = go;
    label->text(entry.msg);
    if (entry.colorTop != Engine::Color(0, 0, 0, 0)) {
        label->gradientTop = entry.colorTop;
        label->gradientBottom = entry.colorBottom;
    }
    if (_enableDepth) {
        const int base = DepthBase();
        if (entry.depthLabel != 0)
            label->depth(base + entry.depthLabel);
        if (entry.depthBg != 0)
            if (auto* bg = go->GetComponentInChildren<Engine::UISprite>(true))
                bg->depth(base + entry.depthBg);
    }
    // Moves the entry away, so its text, colours and depths have to be read before this point.
    // ClearEff finds the pool and the object in this data.
    end->data = std::make_shared<TmpCls>(std::move(entry));
    end->onEnd.Add(this, &SoldierHeadView::ClearEff);
    _playing.emplace_back(end);
    go->SetActive(true);
}

void SoldierHeadView::ClearEff(FlyTextEnd* end) {
    if (!end)
        return;
    // The object may next serve another view, so this view's handler must be gone before it
    // returns to the pool.
    end->onEnd.RemoveAll(this);
    // Also sweeps out references that have gone null.
    std::erase_if(_playing, [end](const Engine::Ref<FlyTextEnd>& r) { return !r || r.get() == end; });
    // The local pointer keeps the entry alive after data is reset, so its pool and object can
    // still be used below.
    auto entry = std::static_pointer_cast<TmpCls>(end->data);
    end->data.reset();
    if (entry && entry->pool)
        entry->pool->EnterPool(entry->go);
}

}  // namespace Zel::Battle::View
