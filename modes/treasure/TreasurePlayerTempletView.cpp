/*
 * Fills one row of the rob-target list and passes its clicks on. SetData binds the child widgets
 * if needed, writes the target's texts, flag, chance line and hero heads, and keeps its charId.
 * The click messages registered in Awake later hand that id to the TreasureListView above the row,
 * so SetData has to run before a click can name a target.
 */
#include "modes/treasure/TreasurePlayerTempletView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "items/model/ItemData.h"
#include "modes/treasure/TreasureListView.h"
#include "modes/treasure/TreasurePlayerInfo.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;

namespace {
// Without a GameProxy the function counts as closed, which keeps the button that depends on it
// hidden.
bool FunctionShown(Game::FunctionType type) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->FunctionIsOpen(type, false);
}
// Starts at the object itself and climbs through its parents, so the nearest list wins. The result
// is null when the row hangs under no list.
TreasureListView* ListOf(Engine::SceneObject* o) {
    for (; o; o = o->parent())
        if (auto* list = o->GetComponent<TreasureListView>())
            return list;
    return nullptr;
}
}  // namespace

TreasurePlayerTempletView::ChanceRow TreasurePlayerTempletView::ChanceOf(uint32_t quality) {
    // Quality 2 gives row 0, quality 5 gives row 2, and quality 9 gives min(6, 4) = 4. The test
    // against 3 has to come first, because the unsigned subtraction would wrap for smaller values
    // and pick the last row.
    const uint32_t k = quality < 3 ? 0 : std::min<uint32_t>(quality - 3, 4);
    return {languageIds[k][0], languageIds[k][1], _colorStr[k], _colorEffct[k]};
}

void TreasurePlayerTempletView::Awake() {
    Bind();
    RegisterMessage("ClickOneWar", [this](const Engine::MessageArg&) { ClickOneWar(); });
    RegisterMessage("ClickFiveWar", [this](const Engine::MessageArg&) { ClickFiveWar(); });
}

void TreasurePlayerTempletView::Bind() {
    // Awake and SetData both call this, so the row can be filled before or after it awakes and the
    // lookups still run once.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder p(gameObject());
    m_lbPlayerName = p.TryGet<Engine::UILabel>("name");
    m_lbPlayerLevel = p.TryGet<Engine::UILabel>("level");
    m_lbProbability = p.TryGet<Engine::UILabel>("probability");
    m_lbOneWarBtn = p.TryGet<Engine::UILabel>("btnOneWar/Label");
    m_lbFiveWarBtn = p.TryGet<Engine::UILabel>("btnFiveWar/Label");
    m_gridHeroHead = p.TryGet<Engine::UIGrid>("heroes/grid");
    m_scrollView = p.TryGet<Engine::UIScrollView>("heroes");
    if (Engine::SceneObject* mark = gameObject()->Find("nationalSprite"))
        nationalSprite = mark->GetComponent<PlayerInfoMsg::View::NationalSpriteTemp>();
    m_btnOneWarBtn = gameObject()->Find("btnOneWar");
    m_btnFiveWarBtn = gameObject()->Find("btnFiveWar");
}

void TreasurePlayerTempletView::SetData(const Model::TreasurePlayerInfo& player, uint32_t debrisId) {
    Bind();
    charId = player.charId;
    Label(m_lbOneWarBtn, Language::GetLanguageById(WordOneWar));
    Label(m_lbFiveWarBtn, Language::GetLanguageById(WordFiveWar));
    Label(m_lbPlayerName, player.name);
    Label(m_lbPlayerLevel, Language::GetLanguageById(WordLevel, player.level));
    if (PlayerInfoMsg::View::NationalSpriteTemp* flag = nationalSprite.get())
        flag->setInfo(player.nationalID, false);
    // The five-fold rob needs a robot target and both functions open; for a real player the button
    // is hidden again, which matters when a row is refilled.
    Show(m_btnFiveWarBtn, player.isRobot == 1 && FunctionShown(Game::FunctionType::Treasure) &&
                              FunctionShown(Game::FunctionType::RobFive));
    // The fragment only decides the chance line. An unknown id counts as quality 0 and so takes
    // the first chance row.
    auto item = Item::Model::ItemData::GetItemData(debrisId);
    const ChanceRow row = ChanceOf(item ? static_cast<uint32_t>(item->quality) : 0);
    if (Engine::UILabel* label = m_lbProbability.get()) {
        label->text(Language::GetLanguageById(player.isRobot == 1 ? row.wordRobot : row.wordPlayer));
        label->color(Engine::Color::FromBytes(row.text[0], row.text[1], row.text[2], 255));
        label->effectStyle = Engine::UILabel::Effect::Outline8;
        label->effectColor = Engine::Color::FromBytes(row.outline[0], row.outline[1], row.outline[2], 255);
    }
    if (Engine::UIGrid* grid = m_gridHeroHead.get()) {
        // Heads from an earlier SetData have to go first, or they would stand beside the new ones.
        ClearChildren(grid->gameObject());
        for (const auto& hero : player.heroFateList) {
            // An entry without a template gets no head.
            if (hero.templateid() == 0)
                continue;
            if (UI::GameResBigView* head = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
                head->GameResData(Game::GameResData(Game::EGameResType::HERO, hero.templateid(), 0));
                head->Scale(80);
            }
        }
        // The layout runs once, after the last head has been added, and the scroll position is
        // reset after that.
        grid->Reposition();
    }
    if (Engine::UIScrollView* scroll = m_scrollView.get())
        scroll->ResetPosition();
}

void TreasurePlayerTempletView::ClickOneWar() {
    // A guide's copy of the row stands outside the list; it robs through the open list.
    TreasureListView* list = ListOf(gameObject());
    if (!list)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            list = ui->Get<TreasureListView>(TreasureListView::PrefabPath);
    if (list)
        list->ClickOneWarHandler(charId);
}

// Unlike the single rob, this has no fallback to the open list, so a row outside a list ignores
// the click.
void TreasurePlayerTempletView::ClickFiveWar() {
    if (TreasureListView* list = ListOf(gameObject()))
        list->ClickFiveWarHandler(charId);
}

}  // namespace Zel::Treasure::View
