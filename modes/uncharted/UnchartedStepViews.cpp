/*
 * Drives the screens a player passes through between uncharted fights: difficulty choice, star
 * chest, award preview, buff purchase and the list of held bonuses. InitFixedObjects looks up the
 * widgets and writes the fixed texts, and data is then read from the controller, the proxy or the
 * caller's arguments. Clicks arrive as messages and are passed to the controller, which also takes
 * over when the chest or buff screen is left. Row components bind their widgets on demand, so a
 * view may fill them before they have woken. RealClose removes a screen through the UI manager.
 */
#include "modes/uncharted/UnchartedStepViews.h"

#include <string>
#include <variant>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "modes/uncharted/UnchartedController.h"
#include "modes/uncharted/UnchartedProxy.h"
#include "modes/uncharted/UnchartedViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/UIUtil.h"

namespace Zel::Uncharted::View {

using Controller::UnchartedController;
using GameBase::Language::Language;

namespace {
// Can yield null when no controller exists, so callers test the result and fall back to blank
// texts, zero counts or doing nothing.
UnchartedController* Ctl() {
    return UnchartedController::Instance();
}
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
// Registers a handler for a message that carries an int, such as the index of the clicked row. A
// message with another argument type is dropped without calling f. The callable is copied into the
// handler, so it may be a temporary.
template <class F>
void OnInt(Engine::Component* c, const char* name, F f) {
    c->RegisterMessage(name, [f](const Engine::MessageArg& arg) {
        if (const int* v = std::get_if<int>(&arg))
            f(*v);
    });
}
// Shows a notice with an empty title and no callbacks: the player can dismiss it, and nothing else
// follows.
void CloseOnly(uint32_t word) {
    UI::Alert::ConfirmWithClose("", Word(word), nullptr, nullptr);
}
}  // namespace

// --- difficulty chooser

void UnchartedDiffTemplate::Awake() {
    Bind();
}

// Looks the widgets up once. It is reached from Awake and from SetData, whichever comes first, and
// the flag makes the later call a no-op.
void UnchartedDiffTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    lbDiffName = p.TryGet<Engine::UILabel>("name");
    lbDesc = p.TryGet<Engine::UILabel>("desc");
    lbPower = p.TryGet<Engine::UILabel>("power");
    lbFightBtn = p.TryGet<Engine::UILabel>("btnFight/label");
    coinUI1 = p.TryGet<UI::CommonCoinUI>("reward1");
    coinUI2 = p.TryGet<UI::CommonCoinUI>("reward2");
}

void UnchartedDiffTemplate::Start() {
    Label(lbFightBtn, Word(WordFight));
}

// Fills the row for a zero-based difficulty. Index 2 selects the third name, WordName0 + 2, and
// puts the number 3 into the description. Rewards and power come from the controller's current
// state, so that state has to be set before the row is filled.
void UnchartedDiffTemplate::SetData(int32_t index) {
    Bind();
    m_diffIndex = index;
    Label(lbDiffName, Word(WordName0 + static_cast<uint32_t>(index)));
    Label(lbDesc, Language::GetLanguageById(WordDesc, index + 1));
    const UnchartedController* c = Ctl();
    const std::vector<Game::GameResData>* rewards = c ? c->GetCurrentRewardsByDiff(index) : nullptr;
    // Both reward widgets start hidden and are shown again only when their reward exists: with one
    // reward the second stays hidden, and with none or no controller both do.
    Show(coinUI1, false);
    Show(coinUI2, false);
    if (rewards && !rewards->empty() && coinUI1) {
        Show(coinUI1, true);
        coinUI1->SetGameResType((*rewards)[0], 0, -1, false);
    }
    if (rewards && rewards->size() >= 2 && coinUI2) {
        Show(coinUI2, true);
        coinUI2->SetGameResType((*rewards)[1], 0, -1, false);
    }
    Label(lbPower, c ? c->GetCurrentPowerByDiff(index) : std::string());
}

void UnchartedChooseDiffView::InitFixedObjects() {
    OnInt(this, "ClickDiff", [this](int v) { ClickDiff(v); });
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbStageAndEnemyName = p.TryGet<Engine::UILabel>("core/stageAndEnemy");
    lbWinCondition = p.TryGet<Engine::UILabel>("core/winCondition");
    spEnemyHead = p.TryGet<Engine::UISprite>("core/enemyHead");
    texBg = p.TryGet<Engine::UITexture>("core/bg");
    Label(lbTitle, Word(WordTitle));
    UI::SetLanguagePicture(texBg.get(), "texture/panjun_bg");
    // Cleared so that a repeated initialisation does not list rows twice. A row absent from the
    // prefab is skipped while the others keep their own number, so a position in goDiffs equals
    // the difficulty only if no earlier row is missing.
    goDiffs.clear();
    for (int i = 0; i < 3; ++i)
        if (auto* row = p.TryGet<UnchartedDiffTemplate>("core/diffs/diff" + std::to_string(i))) {
            row->SetData(i);
            goDiffs.emplace_back(row);
        }
}

// Writes the part shared by the three difficulties. The stage index counts from 0, so index 4 is
// shown as 5. Name and portrait are taken from the enemy of difficulty 0, whichever difficulty is
// fought later. Without enemy data the name is blank and the portrait keeps its previous picture.
void UnchartedChooseDiffView::SetData(int32_t stageIndex) {
    const UnchartedController* c = Ctl();
    const Model::UnchartedProxy* proxy = Model::UnchartedProxy::Instance();
    const Protocol::ClientBattlePlayer* enemy = c ? c->GetEnemyInfoAtStageAndDiff(stageIndex, 0) : nullptr;
    const std::string chapter =
        proxy && c ? proxy->GetChapterNameById(c->GetCurrentChapterId()) : std::string();
    Label(lbStageAndEnemyName, Language::GetLanguageById(WordStageAndEnemy, chapter, stageIndex + 1,
                                                         enemy ? enemy->charname() : std::string()));
    if (enemy && spEnemyHead)
        UI::UIUtil::SetHeroPhoto(spEnemyHead.get(), enemy->photo());
    Label(lbWinCondition, c ? c->GetCurrentStageWinCondition(stageIndex) : std::string());
}

void UnchartedChooseDiffView::ClickDiff(int32_t diffIndex) {
    if (UnchartedController* c = Ctl())
        c->TryStartBattle(diffIndex);
}

void UnchartedChooseDiffView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UnchartedController::ChooseDiffViewPath);
}

// --- chest

void UnchartedOpenBoxView::RegisterDelegates() {
    // Lets the controller announce a change in the chest counts while this view is open.
    // UnregisterDelegates removes the same object and method pair, so both must be changed
    // together.
    if (UnchartedController* c = Ctl())
        c->refreshBoxTimesDelegate.Add(this, &UnchartedOpenBoxView::RefreshTimes);
}

void UnchartedOpenBoxView::UnregisterDelegates() {
    if (UnchartedController* c = Ctl())
        c->refreshBoxTimesDelegate.Remove(this, &UnchartedOpenBoxView::RefreshTimes);
}

void UnchartedOpenBoxView::InitFixedObjects() {
    RegisterMessage("ClickOpen", [this](const Engine::MessageArg&) { ClickOpen(); });
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbOpenBtn = p.TryGet<Engine::UILabel>("core/btnOpen/label");
    lbFreeOpen = p.TryGet<Engine::UILabel>("core/btnOpen/free");
    goPayToOpenNode = gameObject()->Find("core/btnOpen/pay");
    lbOpenCost = p.TryGet<Engine::UILabel>("core/btnOpen/pay/cost");
    lbRemainTimes = p.TryGet<Engine::UILabel>("core/remain");
    RefreshTimes();
    Label(lbTitle, Word(WordTitle));
    Label(lbFreeOpen, Word(WordFree));
    Label(lbOpenBtn, Word(WordOpen));
}

// Runs once while the view is set up and again whenever the controller's delegate fires. Without a
// controller both numbers stay 0, which hides the payment node and shows the full number of
// openings.
void UnchartedOpenBoxView::RefreshTimes() {
    uint32_t used = 0, price = 0;
    if (const UnchartedController* c = Ctl())
        c->ReadOpenBoxTimes(used, price);
    // A price of 0 leaves the old cost text alone, since the node around it is hidden just below.
    if (price > 0)
        Label(lbOpenCost, std::to_string(price));
    Show(goPayToOpenNode, price > 0);
    Show(lbFreeOpen, false);
    const uint32_t max = Game::GameData::GetGameData().unchartedOpenBoxMaxTimes;
    // The comparison comes before the unsigned subtraction: with a maximum of 5, 2 used gives 3
    // left, while 6 used gives 0 instead of wrapping to a huge number.
    Label(lbRemainTimes, Language::GetLanguageById(WordRemain, used >= max ? 0u : max - used));
}

void UnchartedOpenBoxView::ClickOpen() {
    if (UnchartedController* c = Ctl())
        c->TryOpenChest();
}

// Leaves the next step to the controller instead of closing directly; RealClose is the part that
// removes the view.
void UnchartedOpenBoxView::ClickClose() {
    if (UnchartedController* c = Ctl())
        c->TryActionWhenQuitOpenBoxView();
}

void UnchartedOpenBoxView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UnchartedController::OpenBoxViewPath);
}

// --- award preview

void UnchartedPreviewTemplate::Awake() {
    Bind();
}

void UnchartedPreviewTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    desc = p.TryGet<Engine::UILabel>("desc");
    grid = p.TryGet<Engine::UIGrid>("grid");
}

// Captions the chest with its star threshold, n * 3, so chests 1 to 3 read 3, 6 and 9. The caption
// is written before the null test, which is why a chest without rewards still has one. Icons are
// added to the grid without clearing it, so the method expects a fresh copy.
void UnchartedPreviewTemplate::SetInfo(const std::vector<Game::GameResData>* rewards, int32_t n) {
    Bind();
    Label(desc, Language::GetLanguageById(WordStars, n * 3));
    if (!rewards || !grid)
        return;
    for (const Game::GameResData& res : *rewards)
        if (auto* icon = UI::GameResUtil::GetGameResBigView(grid->gameObject())) {
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = true;
            icon->GameResData(res);
            icon->Scale(80);
        }
    // The icons were added one after another, so the grid is laid out once they are all in place.
    grid->Reposition();
}

void UnchartedPreviewView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::FullScreenView;
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    Engine::UIBinder p(gameObject());
    title = p.TryGet<Engine::UILabel>("core/title");
    currStar = p.TryGet<Engine::UILabel>("core/currStar");
    desc = p.TryGet<Engine::UILabel>("core/desc");
    grid = p.TryGet<Engine::UIGrid>("core/scroll/grid");
    scrollView = p.TryGet<Engine::UIScrollView>("core/scroll");
    templ = gameObject()->Find("core/template");
    Label(title, Word(WordTitle));
}

void UnchartedPreviewView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// Builds the three chests for the group of floors starting at firstFloor, which counts from 1.
// Floor 4 gives the caption range 4 to 6 and group (4 - 1) / 3 = 1, the second entry of the star
// lists. It needs the widgets from InitFixedObjects and adds to the grid without emptying it, so
// it is meant to run once per opened view.
void UnchartedPreviewView::Init(const std::shared_ptr<const Model::UnchartedChapterData>& row,
                                int32_t firstFloor, int32_t stars) {
    Label(desc, Language::GetLanguageById(WordFloors, firstFloor, firstFloor + 2));
    Label(currStar, Language::GetLanguageById(WordCurrent, stars));
    const int32_t group = (firstFloor - 1) / 3;
    if (row && templ && grid) {
        // Ordered by threshold, so that position n matches the n + 1 passed to SetInfo. The
        // pointers lead into row, which stays alive for the whole call.
        const std::vector<std::vector<Game::GameResData>>* lists[3] = {
            &row->rewardItemsStar3, &row->rewardItemsStar6, &row->rewardItemsStar9};
        for (int n = 0; n < 3; ++n) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ.get(), grid->gameObject());
            copy->name("chest" + std::to_string(n + 1));
            copy->SetActive(true);
            const auto& list = *lists[n];
            // A group without its chest in the table shows the caption alone.
            const std::vector<Game::GameResData>* rewards =
                group >= 0 && static_cast<size_t>(group) < list.size() ? &list[static_cast<size_t>(group)]
                                                                       : nullptr;
            if (auto* chest = copy->GetComponent<UnchartedPreviewTemplate>())
                chest->SetInfo(rewards, n + 1);
        }
    }
    // Hidden after the copying, and also when nothing was copied, so the template does not show up
    // beside the chests.
    Show(templ, false);
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

// --- buffs

void UnchartedBuffTemplate::Awake() {
    Bind();
}

void UnchartedBuffTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    lbRequireStarCount = p.TryGet<Engine::UILabel>("stars");
    lbPropName = p.TryGet<Engine::UILabel>("propName");
    lbPropValue = p.TryGet<Engine::UILabel>("propValue");
    spIcon = p.TryGet<Engine::UISprite>("icon");
    goChosenMark = gameObject()->Find("chosen");
}

// Shows the offered buff at this index and clears any earlier choice mark. The index is stored
// before the lookup, so RefreshChosenMark can compare against it even for a hidden row.
void UnchartedBuffTemplate::SetData(int32_t index) {
    Bind();
    m_buffIndex = index;
    const UnchartedController* c = Ctl();
    auto row = c ? c->GetBuffDataAt(index) : nullptr;
    // A row beyond the offer stays hidden.
    Show(gameObject(), row != nullptr);
    Show(goChosenMark, false);
    if (!row)
        return;
    Label(lbRequireStarCount, std::to_string(row->requireStarCount));
    if (spIcon)
        UI::UIUtil::SetBuffIcon(spIcon.get(), row->iconName);
    // The two lists run in parallel, and a row has room for one attribute, so the first pair is
    // used. A buff without attributes gets blank texts, which removes whatever the labels held
    // before.
    std::vector<std::string> names, values;
    UI::UIUtil::ReadPropertyValue(names, values, &row->pdBaseValue, &row->pdBasePercent);
    if (!names.empty() && !values.empty()) {
        Label(lbPropName, names[0]);
        Label(lbPropValue, Language::GetLanguageById(WordValue, values[0]));
    } else {
        Label(lbPropName, "");
        Label(lbPropValue, "");
    }
}

// The view calls this on its rows with the same chosen index, so the mark leaves the old row and
// appears on the new one in a single pass.
void UnchartedBuffTemplate::RefreshChosenMark(int32_t chosenIndex) {
    Show(goChosenMark, chosenIndex == m_buffIndex);
}

// Adds one copied line per attribute, built from the controller's summed base and percent bonuses.
// Without a controller or a bonus no line is added. The template is expected to be hidden by the
// caller, and since existing lines are kept, a second call on the same grid would list them again.
void FillBonusList(Engine::SceneObject* gdProps, Engine::SceneObject* goPropTemplate,
                   Engine::UIScrollView* svProps) {
    const UnchartedController* c = Ctl();
    if (!gdProps || !goPropTemplate)
        return;
    std::vector<std::string> names, values;
    if (c)
        UI::UIUtil::ReadPropertyValue(names, values, &c->CurrentBaseProp(), &c->CurrentPercentProp());
    // Stops at the shorter list, so a name without a value, or the reverse, is left out.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
        Engine::SceneObject* line = Engine::SceneObject::Instantiate(goPropTemplate, gdProps);
        line->name("prop" + std::to_string(i));
        line->SetActive(true);
        if (auto* label = line->GetComponent<Engine::UILabel>())
            label->text(Language::GetLanguageById(15004006, names[i], values[i]));
    }
    if (auto* g = gdProps->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (svProps)
        svProps->ResetPosition();
}

void UnchartedBuyBuffView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    OnInt(this, "ClickChooseBuff", [this](int v) { ClickChooseBuff(v); });
    RegisterMessage("ClickConfirmBuy", [this](const Engine::MessageArg&) { ClickConfirmBuy(); });
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    lbCurrentBuffsWord = p.TryGet<Engine::UILabel>("core/currentWord");
    lbConfirmBtn = p.TryGet<Engine::UILabel>("core/btnConfirm/label");
    lbCanUseStarCount = p.TryGet<Engine::UILabel>("core/stars");
    goBuffs.clear();
    if (Engine::SceneObject* rows = gameObject()->Find("core/buffs"))
        for (const auto& child : rows->children())
            if (auto* row = child->GetComponent<UnchartedBuffTemplate>()) {
                // The index is the number of rows found so far, so children without the row
                // component take up no buff index, and goBuffs[i] is the row filled with buff i.
                row->SetData(static_cast<int32_t>(goBuffs.size()));
                goBuffs.emplace_back(row);
            }
    const UnchartedController* c = Ctl();
    Label(lbCanUseStarCount, Language::GetLanguageById(WordStars, c ? c->GetCurrentRemainStars() : 0));
    gdProps = gameObject()->Find("core/props/grid");
    goPropTemplate = gameObject()->Find("core/props/template");
    svProps = p.TryGet<Engine::UIScrollView>("core/props");
    Show(goPropTemplate, false);
    FillBonusList(gdProps.get(), goPropTemplate.get(), svProps.get());
    Label(lbTitle, Word(WordTitle));
    Label(lbCurrentBuffsWord, Word(WordCurrent));
    Label(lbConfirmBtn, Word(WordConfirm));
}

// Selects a buff without buying it. An unknown index is ignored, and a buff that costs more than
// the stars left brings up a notice; in both cases the previous choice stands.
void UnchartedBuyBuffView::ClickChooseBuff(int32_t index) {
    const UnchartedController* c = Ctl();
    auto row = c ? c->GetBuffDataAt(index) : nullptr;
    if (!row)
        return;
    const int32_t stars = c->GetCurrentRemainStars();
    // The negative test must come first: cast to unsigned, -1 would become 4294967295 and count as
    // enough for any price. With 5 stars left a buff costing 6 is refused and one costing 5 is
    // accepted.
    if (stars < 0 || static_cast<uint32_t>(stars) < row->requireStarCount) {
        CloseOnly(WordTooFew);
        return;
    }
    m_chosen = index;
    for (const auto& ref : goBuffs)
        if (UnchartedBuffTemplate* t = ref.get())
            t->RefreshChosenMark(m_chosen);
}

void UnchartedBuyBuffView::ClickConfirmBuy() {
    // NoChoice lies above the row indices in use, so the untouched initial value ends here and no
    // purchase is sent.
    if (m_chosen >= NoChoice) {
        CloseOnly(WordNoChoice);
        return;
    }
    if (UnchartedController* c = Ctl())
        c->TryBuyBuff(m_chosen);
}

// Quitting without a purchase is also a step in the run, so the controller decides what follows
// and the view does not close itself here.
void UnchartedBuyBuffView::ClickClose() {
    if (UnchartedController* c = Ctl())
        c->TryActionWhenQuitBuyBuffView();
}

void UnchartedBuyBuffView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UnchartedController::BuyBuffViewPath);
}

void UnchartedCurrentBuffsView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(UnchartedController::CurrentBuffsViewPath);
}

void UnchartedCurrentBuffsView::InitFixedObjects() {
    Engine::UIBinder p(gameObject());
    lbTitle = p.TryGet<Engine::UILabel>("core/title");
    gdProps = gameObject()->Find("core/props/grid");
    goPropTemplate = gameObject()->Find("core/props/template");
    svProps = p.TryGet<Engine::UIScrollView>("core/props");
    Label(lbTitle, Word(WordTitle));
    // Hidden before the list is filled, because FillBonusList activates its copies but does not
    // touch the template.
    Show(goPropTemplate, false);
    FillBonusList(gdProps.get(), goPropTemplate.get(), svProps.get());
}

}  // namespace Zel::Uncharted::View
