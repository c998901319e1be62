#include "heroscreens/equipview/EquipNewView.h"

#include <algorithm>
#include <string>

#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/SkillData.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewSuitTemplate.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewData;
using Hero::Model::EquipNewProxy;
using Hero::Model::EquipNewUtil;

thread_local std::function<void(const EquipNewView::Selection&, EquipNewView::SelectCallback,
                                const EquipNewView::HeroPtr&)>
    EquipNewView::openSelectList;
thread_local std::function<void(uint32_t)> EquipNewView::openRecycle;

namespace {
using UI::ViewParts::Label;
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
uint32_t HeroId(const Hero::Model::HeroInfo& hero) {
    return static_cast<uint32_t>(hero.guid & 0xffffffffu);
}
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

void EquipNewView::Awake() {
    Bind();
    RegisterMessage("UnfixEquipHandler", [this](const Engine::MessageArg&) { UnfixEquipHandler(); });
    RegisterMessage("ReplaceEquipHandler", [this](const Engine::MessageArg&) { ReplaceEquipHandler(); });
    RegisterMessage("ClickRecycleEquipNew", [this](const Engine::MessageArg&) { ClickRecycleEquipNew(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Show(closeBtn.get(), false);
    Label(btnUnfixLabel.get(), Language::GetLanguageById(10410008));
    Label(btnReplaceLabel.get(), Language::GetLanguageById(10410009));
    Label(btnRecycleLabel.get(), Language::GetLanguageById(10140033));
    for (const auto& piece : suitList)
        if (EquipNewSuitTemplate* p = piece.get())
            p->onClick = [self = Engine::Ref<EquipNewView>(this)](EquipNewSuitTemplate* tapped) {
                if (EquipNewView* view = self.get())
                    view->ClickSuitEquipNewSuitHandler(tapped->equip, tapped->equipID);
            };
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setEquipStrengLevelHandler.Add(this, &EquipNewView::EquipStrengLevelHandler);
        proxy->setRefineLevelHandler.Add(this, &EquipNewView::RefineLevelHandler);
        proxy->setTreasureStrengExpHandler.Add(this, &EquipNewView::SetTreasureStrengExpHandler);
        m_subscribed = true;
    }
}

void EquipNewView::OnDestroy() {
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance) {
            proxy->setEquipStrengLevelHandler.Remove(this, &EquipNewView::EquipStrengLevelHandler);
            proxy->setRefineLevelHandler.Remove(this, &EquipNewView::RefineLevelHandler);
            proxy->setTreasureStrengExpHandler.Remove(this, &EquipNewView::SetTreasureStrengExpHandler);
        }
    m_subscribed = false;
}

void EquipNewView::Bind() {
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    auto object = [&](const char* path) {
        return Engine::Ref<Engine::SceneObject>(gameObject()->Find(path));
    };
    core = object("core");
    equipControlView = parts.TryGet<EquipNewStrengthenRefineView>("core/equipControlView");
    equipName = label("core/equipName");
    iconRoot = object("core/iconRoot");
    strengTitle = label("core/strengTitle");
    strengPropertyTitle1 = label("core/strengPropertyTitle1");
    strengPropertyTitle2 = label("core/strengPropertyTitle2");
    strengPropertyList = {strengPropertyTitle1, strengPropertyTitle2};
    refineTitle = label("core/refineTitle");
    refineProperty_1 = label("core/refineProperty_1");
    refineProperty_2 = label("core/refineProperty_2");
    refinePropertyList = {refineProperty_1, refineProperty_2};
    suitGo = object("core/suitGo");
    suitBg = object("core/suitGo/suitBg");
    suitTitle = label("core/suitGo/suitTitle");
    suitTierList = {label("core/suitGo/suitTitle_2"), label("core/suitGo/suitTitle_4"),
                    label("core/suitGo/suitTitle_6")};
    if (Engine::SceneObject* pieces = gameObject()->Find("core/suitGo/pieces"))
        for (const auto& child : pieces->children())
            if (auto* p = child->GetComponent<EquipNewSuitTemplate>())
                suitList.emplace_back(p);
    refineSkillGo = object("core/refineSkill");
    refineSkillTitle = label("core/refineSkillTitle");
    refineSkillScroll = parts.TryGet<Engine::UIScrollView>("core/refineSkill");
    refineSkillTable = parts.TryGet<Engine::UITable>("core/refineSkill/table");
    refineSkillDesc = label("core/refineSkill/table/desc");
    btnGrid = object("core/btnGrid");
    btnUnfix = object("core/btnGrid/btnUnfix");
    btnReplace = object("core/btnGrid/btnReplace");
    btnRecycle = object("core/btnGrid/btnRecycle");
    btnUnfixLabel = label("core/btnGrid/btnUnfix/Label");
    btnReplaceLabel = label("core/btnGrid/btnReplace/Label");
    btnRecycleLabel = label("core/btnGrid/btnRecycle/Label");
    replaceReminder = object("core/btnGrid/btnReplace/reminder");
    closeBtn = object("core/closeBtn");
}

int32_t EquipNewView::DefaultTab(const Hero::Model::EquipNewInfo& piece) {
    const uint8_t mode = Game::GameData::GetGameData().equipRefineMode;
    if (mode == 1)
        return 0;
    if (mode == 0)
        return piece.IsTreasure() ? 1 : 0;
    return 1;
}

bool EquipNewView::OpenDirect(const std::vector<uint64_t>& values) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view = ui ? ui->Open<EquipNewView>(PATH) : nullptr;
    if (!view)
        return false;
    const int32_t tab = values.empty() ? 0 : static_cast<int32_t>(values[0]);
    EquipNewProxy* equips = EquipNewProxy::instance;
    Piece piece = values.size() > 1 && equips ? equips->GetEquipInfo(values[1]) : nullptr;
    HeroPtr wearer;
    if (piece && piece->EquippedOnHeroId() != 0)
        if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
            wearer = heroes->GetHero(piece->EquippedOnHeroId());
    view->OpenUI(wearer, piece, tab);
    return true;
}

void EquipNewView::OpenUI(HeroPtr wearer, Piece piece) {
    const int32_t tab = piece ? DefaultTab(*piece) : 0;
    OpenUI(std::move(wearer), std::move(piece), tab);
}

void EquipNewView::OpenUI(HeroPtr wearer, Piece piece, int32_t defaultIndex) {
    if (EquipNewStrengthenRefineView* container = equipControlView.get())
        container->OpenUI(piece, wearer, defaultIndex);
    for (auto* list : {&strengPropertyList, &refinePropertyList})
        for (const auto& l : *list) Label(l, "");
    equip = std::move(piece);
    hero = std::move(wearer);
    if (equip)
        SetInfo();
}

void EquipNewView::Equip(Piece piece) {
    equip = std::move(piece);
    if (equip)
        SetInfo();
}

void EquipNewView::SetInfo() {
    if (!equip)
        return;
    Buttons();
    BaseInfo();
    StrengthenInfo();
    RefineInfo();
    SuitInfo();
    EquipNewRefineSkillInfo();
    LoadGameResBigView();
}

void EquipNewView::Buttons() {
    if (equip->data && equip->data->isnew == 1) {
        Show(btnGrid.get(), false);
    } else {
        Show(btnGrid.get(), true);
        Show(btnUnfix.get(), hero != nullptr);
        Show(btnReplace.get(), hero != nullptr);
        if (btnGrid)
            if (auto* grid = btnGrid->GetComponent<Engine::UIGrid>())
                grid->Reposition();
    }
    EquipNewUtil::Piece better;
    Show(replaceReminder.get(), EquipNewUtil::IsHavePerfect(equip->Part(), equip.get(), better));
}

void EquipNewView::BaseInfo() {
    Engine::UILabel* label = equipName.get();
    if (!label)
        return;
    const std::string name = equip->data ? Language::GetLanguageById(equip->data->equipName) : std::string();
    label->text(name + " +" + std::to_string(equip->equipStrengthenLevel));
    label->color(UI::GameUtil::GetColorByQuality(equip->Quality()));
}

namespace {
void FillLines(const std::vector<Engine::Ref<Engine::UILabel>>& labels, uint32_t word,
               const Game::PropertyData& add, const Game::PropertyData& percent,
               const Game::PropertyData* growAdd, const Game::PropertyData* growPercent) {
    for (const auto& l : labels) Label(l, "");
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&add, &percent, growAdd, growPercent, names, values, true, 100000, true);
    for (size_t i = 0; i < names.size() && i < values.size() && i < labels.size() && i < 2; ++i)
        Label(labels[i], Language::GetLanguageById(word, names[i], values[i]));
}
}  // namespace

void EquipNewView::StrengthenInfo() {
    const auto& row = equip->data;
    Label(strengTitle,
          Language::GetLanguageById(10410002, Language::GetLanguageById(10410001),
                                    equip->equipStrengthenLevel, EquipNewUtil::EquipNewStrengLimit()));
    FillLines(strengPropertyList, 10410042, equip->ProperStrengAdd(), equip->ProperStrengPercent(),
              row ? &row->strengAddValue : nullptr, row ? &row->strengAddPercent : nullptr);
}

void EquipNewView::RefineInfo() {
    const auto& row = equip->data;
    Label(refineTitle, Language::GetLanguageById(10410002, Language::GetLanguageById(10410003),
                                                 equip->equipRefine, row ? row->refineLim : 0));
    FillLines(refinePropertyList, 10410035, equip->ProperRefineAdd(), equip->ProperRefinePercent(),
              row ? &row->refineAddValue : nullptr, row ? &row->refineAddPercent : nullptr);
}

void EquipNewView::SuitInfo() {
    Show(suitGo.get(), false);
    auto suit =
        equip->data ? Hero::Model::EquipNewSuitData::GetEquipNewSuitDataDic(equip->data->suitID) : nullptr;
    if (!suit) {
        Label(suitTitle, "");
        for (const auto& l : suitTierList) Label(l, "");
        Show(suitBg.get(), false);
        for (const auto& p : suitList)
            if (p)
                Show(p->gameObject(), false);
        return;
    }
    Show(suitGo.get(), true);
    Show(suitBg.get(), true);
    if (Engine::UILabel* title = suitTitle.get()) {
        title->text(Language::GetLanguageById(10410004) + Language::GetLanguageById(suit->suitName));
        title->color(UI::GameUtil::GetColorByQuality(suit->quality));
    }
    uint32_t owned = 0;
    for (size_t i = 0; i < suitList.size(); ++i) {
        EquipNewSuitTemplate* widget = suitList[i].get();
        if (!widget)
            continue;
        // A suit that lists fewer pieces than the layout holds leaves the rest hidden.
        auto row = i < suit->suitArr.size() ? EquipNewData::GetEquipNewData(suit->suitArr[i]) : nullptr;
        if (!row) {
            Show(widget->gameObject(), false);
            continue;
        }
        widget->Init(row);
        Show(widget->gameObject(), true);
        if (hero) {
            if (auto worn = EquipNewUtil::GetHeroEquipNew(hero.get(), row->newEquipID)) {
                widget->SetInfo(worn);
                ++owned;
            }
        } else {
            ++owned;
            if (UI::GameResBigView* icon = widget->ResBigView())
                icon->SetNormal();
        }
    }
    static constexpr uint32_t kTierWords[] = {10410005, 10410006, 10410007};
    for (size_t k = 0; k < suitTierList.size() && k < 3; ++k) {
        Engine::UILabel* label = suitTierList[k].get();
        if (!label)
            continue;
        const Game::PropertyData empty;
        const Game::PropertyData& flat =
            k < suit->suitAddPropertyData().size() ? suit->suitAddPropertyData()[k] : empty;
        const Game::PropertyData& percent =
            k < suit->suitPercentPropertyData().size() ? suit->suitPercentPropertyData()[k] : empty;
        const std::string bonus = UI::UIUtil::GetSuitDetail(&flat, &percent);
        label->color(Engine::Color(1, 1, 1, 1));
        if (bonus.empty()) {
            label->text("");
            continue;
        }
        const std::string tier = Language::GetLanguageById(kTierWords[k]);
        // Bonus k holds from k + 2 worn pieces on.
        if (owned >= k + 2)
            label->text(Language::GetLanguageById(10410046, tier) +
                        Language::GetLanguageById(10410047, bonus));
        else
            label->text(Language::GetLanguageById(10410048, tier + bonus));
    }
}

void EquipNewView::EquipNewRefineSkillInfo() {
    Label(refineSkillTitle, Language::GetLanguageById(10410094));
    Show(refineSkillGo.get(), false);
    Label(refineSkillDesc, "");
    const auto& row = equip->data;
    if (!row || row->refineLvList.empty() || row->refineSkillList.empty() ||
        row->refineLvList.size() != row->refineSkillList.size())
        return;
    Show(refineSkillGo.get(), true);
    std::string text;
    for (size_t i = 0; i < row->refineSkillList.size(); ++i) {
        auto skill = Hero::Model::SkillData::GetSkillData(row->refineSkillList[i]);
        if (!skill)
            continue;
        const uint32_t word = equip->equipRefine >= row->refineLvList[i] ? 10410092 : 10410093;
        text +=
            Language::GetLanguageById(word, Language::GetLanguageById(skill->nameWordsId),
                                      Trim(UI::UIUtil::BreakSkillDesc(skill.get())), row->refineLvList[i]);
    }
    Label(refineSkillDesc, text);
    if (refineSkillTable)
        refineSkillTable->Reposition();
    if (refineSkillScroll)
        refineSkillScroll->ResetPosition();
}

void EquipNewView::LoadGameResBigView() {
    if (!resBigView) {
        Engine::SceneObject* root = iconRoot ? iconRoot.get() : gameObject();
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root, true);
        if (!icon)
            return;
        icon->IsShowDetail = true;
        icon->equipNewRes.isSwitch = true;
        resBigView = icon;
    }
    Game::RecycleResData res(Game::EGameResType::EQUIP, equip->TemplateId(), 1);
    res.guid = equip->guid;
    resBigView->SetRecycleResData(res);
    resBigView->Equip(equip);
    resBigView->EquipNewAwakeLevel(equip->awakeLevel);
}

bool EquipNewView::WornElsewhere() const {
    EquipNewProxy* proxy = EquipNewProxy::instance;
    if (!proxy || !hero || !equip)
        return false;
    const auto* worn = proxy->GetEquipNewByHeroID(hero->guid);
    if (!worn)
        return false;
    auto current = proxy->GetEquipInfo(equip->guid);
    return std::find(worn->begin(), worn->end(), current) == worn->end();
}

void EquipNewView::UnfixEquipHandler() {
    if (!equip || !hero || WornElsewhere())
        return;
    if (equip->equipStrengthenLevel > 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordStrengthenedOff));
        return;
    }
    const auto& parts = Game::GameData::GetGameData().equipExchangePart;
    if (equip->equipRefine > 0 && std::find(parts.begin(), parts.end(), equip->Part()) != parts.end()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordRefinedOff));
        return;
    }
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        controller->DoUnEquip(HeroId(*hero), equip->guid);
    RealClose();
}

void EquipNewView::ReplaceEquipHandler() {
    if (!equip || !hero || WornElsewhere())
        return;
    auto candidates = EquipNewUtil::GetAllEquip(equip->Part());
    for (const auto& c : candidates) c->SetFateCount(hero.get());
    Engine::SafeSort(candidates, [](const EquipNewUtil::Piece& a, const EquipNewUtil::Piece& b) {
        return EquipNewUtil::CompareEquipNewFata(*a, *b) < 0;
    });
    if (candidates.empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoReplacement));
        return;
    }
    if (openSelectList) {
        // The list outlives this screen, which closes now: the choice names the hero, not the screen.
        const uint64_t heroGuid = hero->guid;
        openSelectList(
            EquipNewUtil::GetRecycleResData(candidates),
            [heroGuid](const Selection& chosen) { SelectEquip(heroGuid, chosen); }, hero);
    } else {
        GameBase::MDebug::LogWarning("EquipNewView: no selection list to replace a piece with");
    }
    RealClose();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(CONTAINER_PATH);
}

void EquipNewView::SelectEquip(uint64_t heroGuid, const Selection& entries) {
    Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    EquipNewProxy* equips = EquipNewProxy::instance;
    auto* controller = Hero::Controller::EquipNewController::instance;
    HeroPtr wearer = heroes ? heroes->GetHero(heroGuid) : nullptr;
    if (!wearer || !equips || !controller) {
        GameBase::MDebug::LogWarning("EquipNewView: hero " + std::to_string(heroGuid) +
                                     " is gone; the chosen pieces are not put on");
        return;
    }
    for (const Game::RecycleResData& entry : entries) {
        auto piece = equips->GetEquipInfo(entry.guid);
        if (!piece)
            continue;
        if (piece->EquippedOnHeroId() == wearer->guid)
            return;
        WearOne(*wearer, *piece);
    }
}

void EquipNewView::WearOne(const Hero::Model::HeroInfo& wearer, const Hero::Model::EquipNewInfo& piece) {
    auto* controller = Hero::Controller::EquipNewController::instance;
    if (!controller) {
        GameBase::MDebug::LogWarning("EquipNewView: no equipment controller to put a piece on");
        return;
    }
    if (EquipNewUtil::CheckEquipSoltIsHaveByPart(&wearer, piece.Part())) {
        controller->DoReplaceEqiupNew(HeroId(wearer), piece.guid);
    } else if (piece.data && wearer.StrengthenLevel() < piece.data->EquipLimit) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordHeroTooWeak));
    } else {
        controller->DoOutfitEquip(HeroId(wearer), piece.guid);
    }
}

void EquipNewView::ClickRecycleEquipNew() {
    if (openRecycle)
        openRecycle(ERecycleTypeEquipNew);
    else
        GameBase::MDebug::LogWarning("EquipNewView: no recycle screen");
}

void EquipNewView::ClickSuitEquipNewSuitHandler(Piece piece, uint32_t pieceId) {
    if (!hero) {
        UI::UIUtil::ShowResTips(Game::GameResData(Game::EGameResType::EQUIP, pieceId, 0),
                                Game::ResTipsType::Normal);
        return;
    }
    if (!piece) {
        UI::UIUtil::ShowResTips(Game::GameResData(Game::EGameResType::EQUIP, pieceId, 0),
                                Game::ResTipsType::Lack);
        return;
    }
    Equip(piece);
    if (EquipNewStrengthenRefineView* container = equipControlView.get())
        container->SwitchEquip(equip);
}

void EquipNewView::CloseHandler() {
    if (Engine::SceneObject* c = core.get()) {
        UI::UIUtil::PlayCloseViewAni(c, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
        return;
    }
    RealClose();
}

void EquipNewView::RealClose() {
    if (EquipNewStrengthenRefineView* container = equipControlView.get())
        container->RealClose();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void EquipNewView::EquipStrengLevelHandler(uint64_t guid, uint32_t, uint32_t, uint32_t, uint32_t) {
    if (!equip || guid != equip->guid)
        return;
    BaseInfo();
    StrengthenInfo();
    LoadGameResBigView();
}

void EquipNewView::RefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t) {
    if (!equip || guid != equip->guid || newLevel <= oldLevel)
        return;
    BaseInfo();
    RefineInfo();
    EquipNewRefineSkillInfo();
    LoadGameResBigView();
}

void EquipNewView::SetTreasureStrengExpHandler(uint64_t, uint32_t, uint32_t, uint32_t) {
    SetInfo();
}

}  // namespace Zel::EquipNew::View
