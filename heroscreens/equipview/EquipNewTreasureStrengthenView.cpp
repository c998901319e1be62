/*
 * Lets the player feed spare treasures into one treasure and previews the outcome. Equip is the
 * centre: it clears the selection, redraws with SetInfo and prices the selection with SetNeedRes.
 * The selection dialog and ClickAutoAdd both end in SelectItemCallBack, which rebuilds
 * selectEquipGUID from currSelectDic. ClickStrengTreasure hands that list to the controller, and
 * the proxy's event then starts the bar animation, which finishes by calling Equip again.
 * SetNeedRes has to follow a change of selection, because the gold check reads the totalAddExp it
 * leaves.
 */
#include "heroscreens/equipview/EquipNewTreasureStrengthenView.h"

#include <algorithm>
#include <string>

#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/equip/TreasureExpData.h"
#include "heroscreens/equipview/GameResSelectView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewInfo;
using Hero::Model::EquipNewProxy;
using Hero::Model::EquipNewUtil;
using Hero::Model::TreasureExpData;

// Optional and per thread: while it is empty the selection dialog gets a null tab.
thread_local std::function<BagNew::Model::ITabInfo*()> EquipNewTreasureStrengthenView::treasureTab;

namespace {
using UI::ViewParts::Label;
const Engine::Color kWhite(1, 1, 1, 1);
// Skips SetActive when the object is already in the wanted state; a null object is ignored.
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
// Without a game proxy the player counts as having 0 gold, so a selection worth experience is then
// refused as too expensive.
uint32_t Gold() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Gold) : 0;
}
// Sorts a copy, so the proxy's own list keeps its order. The dialog and the automatic filling both
// take pieces in this order. Entries must not be null, as the comparison dereferences them.
std::vector<EquipNewProxy::Piece> Candidates() {
    EquipNewProxy* proxy = EquipNewProxy::instance;
    auto list = proxy ? proxy->treasureList() : std::vector<EquipNewProxy::Piece>{};
    Engine::SafeSort(list, [](const EquipNewProxy::Piece& a, const EquipNewProxy::Piece& b) {
        return EquipNewUtil::CompareEquipInfo(*a, *b) < 0;
    });
    return list;
}
}  // namespace

void EquipNewTreasureStrengthenView::Awake() {
    AbstractEquipNewView::Awake();
    Bind();
    RegisterMessage("ClickAutoAdd", [this](const Engine::MessageArg&) { ClickAutoAdd(); });
    RegisterMessage("ClickStrengTreasure", [this](const Engine::MessageArg&) { ClickStrengTreasure(); });
    Show(effect.get(), false);
    // The flag records whether the handler was added, so that OnDestroy removes it just in that
    // case.
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setTreasureStrengExpHandler.Add(this,
                                               &EquipNewTreasureStrengthenView::SetTreasureStrengExpHandler);
        m_subscribed = true;
    }
}

// Coming back into view starts over: Equip drops the selection and redraws from the piece's
// current values, which also covers a reply that arrived while the panel was inactive.
void EquipNewTreasureStrengthenView::OnEnable() {
    Show(effect.get(), false);
    if (_equip)
        Equip(_equip);
}

void EquipNewTreasureStrengthenView::OnDisable() {
    Show(effect.get(), false);
}

void EquipNewTreasureStrengthenView::OnDestroy() {
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance)
            proxy->setTreasureStrengExpHandler.Remove(
                this, &EquipNewTreasureStrengthenView::SetTreasureStrengExpHandler);
    m_subscribed = false;
}

// Runs once, from Awake or from Equip, whichever comes first. A second pass would append the
// grid's children to resRootList again and so double the slots.
void EquipNewTreasureStrengthenView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    BindBase();
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    currEquipName = label("currEquipName");
    currRefineLevel = label("currRefineLevel");
    futureRefineLevel = label("futureRefineLevel");
    sliderValue = label("sliderValue");
    consumeCount = label("consumeCount");
    autoAdd = label("btnAutoAdd/Label");
    strengthen = label("btnStrengthen/Label");
    propertyAdd1 = label("propertyAdd1");
    propertyAdd2 = label("propertyAdd2");
    propertyTitle1 = label("propertyTitle1");
    propertyTitle2 = label("propertyTitle2");
    property1 = label("property1");
    property2 = label("property2");
    slider = parts.TryGet<Engine::UIProgressBar>("slider");
    sliderBlink = parts.TryGet<Engine::UISprite>("slider/sliderBlink");
    effect = gameObject()->Find("effect");
    resGrid = gameObject()->Find("resGrid");
    // The children of the grid set the number of feeding slots; their order gives the index used
    // as key in currSelectDic.
    if (Engine::SceneObject* g = resGrid.get())
        for (const auto& child : g->children()) resRootList.emplace_back(child.get());
}

// Takes the number of rows as the highest level, so the table must hold levels 1 to n without
// gaps.
uint32_t EquipNewTreasureStrengthenView::MaxLevel() {
    return static_cast<uint32_t>(TreasureExpData::GetTreasureExpDataDic().size());
}

// The row for a level holds the experience needed to reach it, so going from level 3 to 4 reads
// row 4. Past the last row the result is 0.
uint32_t EquipNewTreasureStrengthenView::NeedExp(uint32_t level, uint32_t quality) {
    auto row = TreasureExpData::GetTreasureExpData(level + 1);
    return row ? row->GetExp(quality) : 0;
}

void EquipNewTreasureStrengthenView::OpenUI(Piece piece, HeroPtr wearer) {
    // Kept before wearer is moved into the base class call, which leaves it empty.
    hero = wearer;
    AbstractEquipNewView::OpenUI(piece, std::move(wearer));
    Equip(std::move(piece));
}

// Shows a piece and resets everything that belonged to the previous selection. It is also called
// with the current piece to refresh the panel; taking it by value keeps that piece alive during
// the assignment. A null piece clears _equip and leaves the widgets as they are.
void EquipNewTreasureStrengthenView::Equip(Piece piece) {
    _equip = std::move(piece);
    if (!_equip)
        return;
    Bind();
    if (!isInit) {
        isInit = true;
        // The label's own colour is saved once, before SetNeedRes can turn it white, so that it
        // can be put back when the gold suffices.
        if (consumeCount)
            resLabelColor = consumeCount->color();
    }
    oldStrengLevel = _equip->equipStrengthenLevel;
    // Before the redraw: the cost and the preview belong to a new selection.
    currSelectDic.clear();
    selectEquipGUID.clear();
    SetInfo();
    // Runs on the emptied selection, which brings the cost to 0 and hides the blinking preview.
    SetNeedRes();
}

namespace {
// Slot icons keep their sprite's own size, not the widget's laid-out one.
void NaturalSize(UI::GameResBigView* slot) {
    if (Engine::UISprite* icon = slot ? slot->icon.get() : nullptr)
        icon->MakePixelPerfect();
}
}  // namespace

void EquipNewTreasureStrengthenView::DrawEmpty(UI::GameResBigView* slot) const {
    if (!slot)
        return;
    slot->SetResInfo(1, "main", "bg_add");
    // Comes after the sprite was set, because the size is taken from the sprite in place.
    NaturalSize(slot);
}

// Looks up the row of the next level, keeps it in treasureExpData and returns its experience for
// the piece's quality. Returns 0 when there is no piece or no further row, so callers must check
// before dividing.
uint32_t EquipNewTreasureStrengthenView::ReadNextRow() {
    treasureExpData =
        _equip ? TreasureExpData::GetTreasureExpData(_equip->equipStrengthenLevel + 1) : nullptr;
    return treasureExpData ? treasureExpData->GetExp(_equip->Quality()) : 0;
}

// Rebuilds the slot list and the label lists; SetInfo relies on both lists holding two labels when
// it indexes them.
void EquipNewTreasureStrengthenView::Init() {
    strengthenLabelList = {property1, property2};
    propertyTitleLabelList = {propertyTitle1, propertyTitle2};
    needRes.clear();
    selectEquipGUID.clear();
    for (const auto& r : resRootList) {
        Engine::SceneObject* root = r.get();
        if (!root)
            continue;
        UI::GameResBigView* slot = UI::GameResUtil::GetBaseResBigView(root, true);
        if (!slot)
            continue;
        DrawEmpty(slot);
        slot->gameObject()->localScale({SlotScale, SlotScale, 1});
        slot->isEnabledCollider = true;
        slot->onClickAction1 =
            [self = Engine::Ref<EquipNewTreasureStrengthenView>(this)](UI::GameResBigView* v) {
                if (auto* panel = self.get())
                    panel->ClickRes(v);
            };
        needRes.emplace_back(slot);
    }
    if (Engine::SceneObject* g = resGrid.get())
        if (auto* layout = g->GetComponent<Engine::UIGrid>())
            layout->Reposition();
}

void EquipNewTreasureStrengthenView::SetInfo() {
    if (!_equip)
        return;
    Init();
    SetName(currEquipName.get(), *_equip);
    LoadGameResBigView(0, true);
    Label(autoAdd, Language::GetLanguageById(10410074));
    Label(strengthen, Language::GetLanguageById(10250012));
    // Cleared first, because a piece with fewer than two properties would otherwise keep the texts
    // of the previous one.
    for (auto* list : {&strengthenLabelList, &propertyTitleLabelList})
        for (const auto& l : *list) Label(l, "");
    const auto& row = _equip->data;
    const Game::PropertyData add = _equip->ProperStrengAdd(), percent = _equip->ProperStrengPercent();
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&add, &percent, row ? &row->strengAddValue : nullptr,
                                 row ? &row->strengAddPercent : nullptr, names, values, true, WanLimit, true);
    // There are two label pairs, so further properties are not shown.
    for (size_t i = 0; i < names.size() && i < values.size() && i < 2; ++i) {
        Label(strengthenLabelList[i], values[i]);
        Label(propertyTitleLabelList[i], names[i]);
    }
    const uint32_t level = _equip->equipStrengthenLevel;
    const uint32_t exp = _equip->treasureStrengthenrExp;
    Label(currRefineLevel, Language::GetLanguageById(WordLevel, level));
    // At the top level there is no next row to measure against: the text repeats the experience on
    // both sides, such as 40 and 40, and the bar stays empty.
    if (level >= MaxLevel()) {
        Label(sliderValue, Language::GetLanguageById(WordExp, exp, exp));
        if (slider)
            slider->value(0);
        return;
    }
    const uint32_t need = ReadNextRow();
    Label(sliderValue, Language::GetLanguageById(WordExp, exp, need));
    // A level that needs nothing shows an empty bar rather than dividing by zero.
    if (slider)
        slider->value(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.0f);
}

// Finds the level the piece would reach with the selection. It adds up the needs of the following
// levels until they exceed what is there. At level 2 with 30 experience and 100 added, and needs
// of 50 and 100 for levels 3 and 4, the sums are 50 and 150; 130 covers the first only, so the
// result is 3.
uint32_t EquipNewTreasureStrengthenView::GetMaxLevel() const {
    if (!_equip)
        return 0;
    const uint32_t n = MaxLevel();
    // Widened before adding, so that the sum cannot wrap at 32 bits.
    const uint64_t have = static_cast<uint64_t>(_equip->treasureStrengthenrExp) + totalAddExp;
    uint64_t sum = 0;
    for (uint32_t l = _equip->equipStrengthenLevel + 1; l <= n; ++l) {
        auto row = TreasureExpData::GetTreasureExpData(l);
        sum += row ? row->GetExp(_equip->Quality()) : 0;
        if (have < sum)
            return l - 1;
    }
    return n;
}

void EquipNewTreasureStrengthenView::SetNeedRes() {
    if (!_equip)
        return;
    EquipNewProxy* proxy = EquipNewProxy::instance;
    // Recounted from the guids on each call. A piece the proxy no longer knows adds nothing.
    totalAddExp = 0;
    for (uint64_t guid : selectEquipGUID)
        if (auto piece = proxy ? proxy->GetEquipInfo(guid) : nullptr)
            totalAddExp += piece->data ? piece->data->experience : 0;
    if (Engine::UILabel* label = consumeCount.get()) {
        // One point of experience costs one gold: pieces worth 100 and 250 add 350 experience and
        // cost 350 gold.
        if (Gold() < totalAddExp) {
            label->color(kWhite);
            label->text(Language::GetLanguageById(WordShort, totalAddExp));
        } else {
            label->color(resLabelColor);
            label->text(std::to_string(totalAddExp));
        }
    }
    const uint32_t n = MaxLevel();
    // GetMaxLevel needs the totalAddExp computed above.
    const uint32_t reach = std::min(GetMaxLevel(), n);
    const uint32_t level = _equip->equipStrengthenLevel;
    if (Engine::UISprite* blink = sliderBlink.get()) {
        Show(blink->gameObject(), totalAddExp != 0);
        // A gained level fills the whole preview. Otherwise the width is the share of the next
        // level: 30 present and 20 added with 200 needed gives a quarter of PreviewWidth. At the
        // top level need is 0 and so is the width.
        if (level < reach) {
            blink->width(static_cast<int>(PreviewWidth));
        } else {
            const uint32_t need = ReadNextRow();
            blink->width(need > 0 ? static_cast<int>(
                                        (static_cast<float>(_equip->treasureStrengthenrExp) + totalAddExp) /
                                        need * PreviewWidth)
                                  : 0);
        }
    }
    Label(futureRefineLevel,
          level < reach ? Language::GetLanguageById(WordGain, reach - level) : std::string());
    // Emptied before the early returns below, so a selection that gains no level leaves no old
    // gain on screen.
    Label(propertyAdd1, "");
    Label(propertyAdd2, "");
    const auto& row = _equip->data;
    if (!row || level >= reach || level >= n)
        return;
    using Game::PropertyData;
    // The gain is the value at the reachable level minus the value at the present one, for flat
    // and percent properties separately.
    const PropertyData addGain = PropertyData::CalProperty(row->strengBaseValue, row->strengAddValue, reach) -
                                 PropertyData::CalProperty(row->strengBaseValue, row->strengAddValue, level);
    const PropertyData percentGain =
        PropertyData::CalProperty(row->strengBasePercent, row->strengAddPercent, reach) -
        PropertyData::CalProperty(row->strengBasePercent, row->strengAddPercent, level);
    if (addGain.GetPropertiesNotZero().empty() && percentGain.GetPropertiesNotZero().empty())
        return;
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&addGain, &percentGain, &row->strengAddValue, &row->strengAddPercent, names,
                                 values, true, WanLimit, true);
    if (!values.empty())
        Label(propertyAdd1, Language::GetLanguageById(WordGain, values[0]));
    if (values.size() > 1)
        Label(propertyAdd2, Language::GetLanguageById(WordGain, values[1]));
}

// A piece can be fed if it is a treasure, no hero wears it, its data gives experience and it is
// not the one being strengthened. Callers add the test for refined or strengthened pieces
// themselves.
bool EquipNewTreasureStrengthenView::Feedable(const EquipNewInfo& piece) const {
    return piece.IsTreasure() && piece.EquippedOnHeroId() == 0 && piece.data && piece.data->experience != 0 &&
           (!_equip || piece.guid != _equip->guid);
}

void EquipNewTreasureStrengthenView::ClickRes(UI::GameResBigView* bigView) {
    if (!_equip)
        return;
    // Turns the clicked view into its slot index; a view that is not in needRes leaves -1 and the
    // click is dropped.
    int32_t index = -1;
    for (size_t i = 0; i < needRes.size(); ++i)
        if (needRes[i].get() == bigView)
            index = static_cast<int32_t>(i);
    if (index < 0)
        return;
    std::vector<GameResSelectView::Entry> candidates;
    // Same conditions as in the automatic filling, except that here quality is no limit: the
    // player chooses personally.
    for (const auto& piece : Candidates())
        if (Feedable(*piece) && piece->equipRefine == 0 && piece->equipStrengthenLevel == 0)
            candidates.push_back(piece);
    if (candidates.empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoCandidate));
        return;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* dialog = ui ? ui->Open<GameResSelectView>(GameResSelectView::PATH) : nullptr;
    if (!dialog)
        return;
    const uint32_t level = _equip->equipStrengthenLevel;
    const uint32_t n = MaxLevel();
    // At the top level the last row is used instead of the missing next one: with 10 levels, level
    // 10 asks NeedExp for 9, which reads row 10.
    const uint32_t need = NeedExp(level < n ? level : (n > 0 ? n - 1 : 0), _equip->Quality());
    dialog->Init(
        candidates, Language::GetLanguageById(WordSelectTitle), treasureTab ? treasureTab() : nullptr,
        [self = Engine::Ref<EquipNewTreasureStrengthenView>(this)](const GameResSelectView::Selection& pick) {
            if (auto* panel = self.get())
                panel->SelectItemCallBack(pick);
        },
        index, currSelectDic, static_cast<uint32_t>(needRes.size()), need, false);
}

// Replaces the whole selection and rebuilds what derives from it: the icons, the guid list,
// targetExp and, through SetNeedRes, the cost and preview.
void EquipNewTreasureStrengthenView::SelectItemCallBack(const Selection& selectDic) {
    // Emptied first, so a slot missing from the new selection loses its icon.
    for (const auto& slot : needRes) DrawEmpty(slot.get());
    currSelectDic = selectDic;
    selectEquipGUID.clear();
    EquipNewProxy* proxy = EquipNewProxy::instance;
    // The same experience as totalAddExp, kept as a float because the animation uses it up in
    // fractional steps.
    targetExp = 0;
    for (const auto& [index, entry] : currSelectDic) {
        if (!entry)
            continue;
        // The index guards the icon only; an entry outside the slots still counts towards the
        // guids and the experience.
        if (index >= 0 && index < static_cast<int32_t>(needRes.size()))
            if (UI::GameResBigView* slot = needRes[index].get()) {
                slot->GameResData(entry->GetIconResData());
                NaturalSize(slot);
            }
        selectEquipGUID.push_back(entry->GetItemIdentity());
        if (auto piece = proxy ? proxy->GetEquipInfo(entry->GetItemIdentity()) : nullptr)
            targetExp += piece->data ? static_cast<float>(piece->data->experience) : 0.0f;
    }
    SetNeedRes();
}

// Collects the guids of the pieces whose ids are in specialtreasureList. CheckHaveHighQuality
// leaves these out, so feeding them asks for no confirmation. Without a proxy the list is empty.
std::vector<uint64_t> EquipNewTreasureStrengthenView::ProtectedPieces() const {
    std::vector<uint64_t> out;
    EquipNewProxy* proxy = EquipNewProxy::instance;
    if (!proxy)
        return out;
    for (uint32_t id : Game::GameData::GetGameData().specialtreasureList)
        for (const auto& piece : proxy->GetEquipNewInfoListByXmlId(id, static_cast<uint32_t>(needRes.size())))
            out.push_back(piece->guid);
    return out;
}

// Fills the free slots and keeps what is already chosen. The ids of specialtreasureList come
// first, whatever their quality, then other candidates up to Purple.
void EquipNewTreasureStrengthenView::ClickAutoAdd() {
    const size_t slots = needRes.size();
    if (!_equip)
        return;
    // Counts the entries of the selection, so a full selection stops here with a message.
    if (currSelectDic.size() >= slots) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordSlotsFull, static_cast<uint32_t>(slots)));
        return;
    }
    std::vector<EquipNewProxy::Piece> gathered;
    // Keeps a piece from being used twice: it may be selected already, or may turn up in both
    // passes.
    auto chosen = [this, &gathered](const EquipNewInfo& piece) {
        return std::find(selectEquipGUID.begin(), selectEquipGUID.end(), piece.guid) !=
                   selectEquipGUID.end() ||
               std::any_of(gathered.begin(), gathered.end(),
                           [&](const auto& g) { return g->guid == piece.guid; });
    };
    // Strengthened or refined pieces carry what was put into them: the filling never feeds them away.
    auto fresh = [](const EquipNewInfo& piece) {
        return piece.equipStrengthenLevel == 0 && piece.equipRefine == 0;
    };
    EquipNewProxy* proxy = EquipNewProxy::instance;
    for (uint32_t id : Game::GameData::GetGameData().specialtreasureList) {
        if (!proxy || gathered.size() >= slots)
            break;
        for (const auto& piece : proxy->GetEquipNewInfoListByXmlId(id, static_cast<uint32_t>(slots)))
            if (gathered.size() < slots && Feedable(*piece) && fresh(*piece) && !chosen(*piece))
                gathered.push_back(piece);
    }
    for (const auto& piece : Candidates())
        if (gathered.size() < slots && Feedable(*piece) && fresh(*piece) && !chosen(*piece) &&
            piece->Quality() <= Purple)
            gathered.push_back(piece);
    if (gathered.empty()) {
        UI::Alert::FlyWordsProperty(Language::GetLanguageById(WordNothingToFill));
        return;
    }
    // Free slots are filled in ascending order and surplus pieces are dropped. With 5 slots, 0 and
    // 2 taken, and five pieces gathered, the first three go to 1, 3 and 4.
    size_t next = 0;
    for (int32_t slot = 0; slot < static_cast<int32_t>(slots) && next < gathered.size(); ++slot)
        if (!currSelectDic.contains(slot))
            currSelectDic[slot] = gathered[next++];
    // Passed as a copy, since SelectItemCallBack takes a reference and assigns to currSelectDic
    // while reading from it.
    const Selection selection = currSelectDic;
    SelectItemCallBack(selection);
}

void EquipNewTreasureStrengthenView::ClickStrengTreasure() {
    // Tested before the confirmation, so the player is not asked about something that cannot be
    // paid. An empty selection costs 0, passes here and is turned down in StrengthenTreasure.
    if (Gold() < totalAddExp) {
        UI::Alert::FlyWordErr(
            Language::GetLanguageById(WordNoGold, UI::GameResUtil::GetBaseResName(Game::EBaseResType::Gold)));
        return;
    }
    if (CheckHaveHighQuality()) {
        Engine::Ref<EquipNewTreasureStrengthenView> self(this);
        UI::Alert::Confirm(Language::GetLanguageById(10410096), Language::GetLanguageById(10410078),
                           Language::GetLanguageById(10010001), Language::GetLanguageById(10010002),
                           [self] {
                               // The answer may come after the panel is gone, hence the check of
                               // the Ref.
                               if (auto* panel = self.get())
                                   panel->StrengthenTreasure();
                           },
                           {});
        return;
    }
    StrengthenTreasure();
}

// True when at least one selected piece is above Purple and not among the special ones.
bool EquipNewTreasureStrengthenView::CheckHaveHighQuality() const {
    EquipNewProxy* proxy = EquipNewProxy::instance;
    if (!proxy)
        return false;
    const auto protectedPieces = ProtectedPieces();
    for (uint64_t guid : selectEquipGUID)
        if (auto piece = proxy->GetEquipInfo(guid))
            if (piece->Quality() > Purple &&
                std::find(protectedPieces.begin(), protectedPieces.end(), guid) == protectedPieces.end())
                return true;
    return false;
}

void EquipNewTreasureStrengthenView::StrengthenTreasure() {
    if (selectEquipGUID.empty() || !_equip) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNothingChosen));
        return;
    }
    // The experience is saved before the request, because the animation starts from it after the
    // piece has changed.
    oldExp = _equip->treasureStrengthenrExp;
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        controller->DoStrengTreasure(_equip->guid, selectEquipGUID);
}

void EquipNewTreasureStrengthenView::SetTreasureStrengExpHandler(uint64_t guid, uint32_t oldLevel, uint32_t,
                                                                 uint32_t exp) {
    // The event comes for whichever treasure was strengthened; another piece's is ignored.
    if (!_equip || guid != _equip->guid)
        return;
    // The starting level of the animation; Equip later overwrites it with the current one.
    oldStrengLevel = oldLevel;
    UI::SoundMgr::PlayEff(gameObject(), Game::GameData::GetGameData().soundTreasureStrengthen);
    if (Engine::SceneObject* place = effect.get()) {
        Show(place, false);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->AddEffect(place, EFFECT, ui->Get(DETAIL_PATH), true);
    }
    SetAddExp(exp);
}

void EquipNewTreasureStrengthenView::SetAddExp(uint32_t exp) {
    FlyGain(Language::GetLanguageById(WordExpGained, exp), {0, 0, 0});
    if (sliderBlink)
        Show(sliderBlink->gameObject(), false);
    // The step per frame is fixed here from this one frame's time: 300 experience and a frame of
    // 0.02 seconds give 6 times speed.
    factor = static_cast<float>(exp) * Engine::Time::deltaTime() * speed;
    // An inactive panel gets no animation; OnEnable redraws it from the piece instead. Restarting
    // under one name replaces a run still in progress.
    if (gameObject()->activeInHierarchy())
        RestartCoroutine(WaiByScrollExp(), "WaiByScrollExp");
}

// Counts the bar up from oldExp at oldStrengLevel, one step of factor per frame, until targetExp
// is used up, then redraws with the real values.
Engine::Task EquipNewTreasureStrengthenView::WaiByScrollExp() {
    co_await Engine::WaitSeconds(1.0);
    if (!_equip)
        co_return;
    const uint32_t quality = _equip->Quality();
    float shown = static_cast<float>(oldExp);
    uint32_t level = oldStrengLevel;
    auto threshold = [quality](uint32_t lv) {
        auto row = TreasureExpData::GetTreasureExpData(std::max<uint32_t>(lv, 1));
        return row ? row->GetExp(quality) : 0u;
    };
    uint32_t need = threshold(level);
    // A step of 0 (the reply's experience within the new level was 0) would never use up the target: the
    // animation then ends at once with the redraw.
    if (factor <= 0)
        targetExp = 0;
    // _equip is tested again after each frame, because it can be cleared while the coroutine
    // waits.
    while (targetExp > 0 && _equip) {
        targetExp -= factor;
        // The step is kept in a local, since factor is set to 0 on the last round before the step
        // is added.
        float step = factor;
        if (targetExp <= 0) {
            targetExp = 0;
            factor = 0;
        }
        shown += step;
        // One step may cross several levels. With 90 shown, a step of 30 and 100 needed, the level
        // goes up and 20 is left over.
        while (need > 0 && shown >= static_cast<float>(need)) {
            ++level;
            shown -= static_cast<float>(need);
            need = threshold(level);
        }
        // Past the last row there is nothing to fill: the animation stops and redraws.
        if (need == 0)
            break;
        Label(sliderValue, Language::GetLanguageById(WordExp, static_cast<uint32_t>(shown), need));
        if (slider)
            slider->value(shown / static_cast<float>(need));
        co_await Engine::NextFrame();
    }
    targetExp = 0;
    if (!_equip)
        co_return;
    // The counted value is an approximation, as the last step is not shortened; the piece's real
    // experience replaces it.
    Label(sliderValue, Language::GetLanguageById(WordExp, _equip->treasureStrengthenrExp, need));
    if (slider)
        slider->value(need > 0 ? static_cast<float>(_equip->treasureStrengthenrExp) / static_cast<float>(need)
                               : 0.0f);
    // Clears the selection that was fed and redraws the level, properties and cost.
    Equip(_equip);
}

}  // namespace Zel::EquipNew::View
