/*
 * Fills one row of a multi-rob result, either with a single rob's outcome or with a closing line
 * that carries a name. Both SetData forms call Bind first, so a row can be filled even if Awake
 * has not run yet. The record form resets what an earlier fill left visible, then sends the base
 * rewards to the fragment label or the small icons, and the prizes to big icons under the root.
 * The small icons and their name labels are two lists matched by index, which Bind and
 * AddSmallView extend together.
 */
#include "modes/treasure/TreasureFiveWarTempletView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "items/model/ItemData.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureRewardInfo.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Treasure::View {

using GameBase::Language::Language;

namespace {
constexpr size_t kSmallViews = 3;
// Spacing used when there is no second-to-last icon to measure from.
constexpr float kSmallStep = 120;
Game::GameResData EnergyItem() {
    return Game::GameResData(Game::EGameResType::ITEM, Item::Model::ItemData::ENEGRY_ID, 1);
}
// Text, gradient and outline are set together because a winning row styles the same label twice:
// the second call has to replace the whole of the first look.
void Styled(Engine::UILabel* label, const std::string& text, Engine::Color top, Engine::Color bottom,
            Engine::Color outline) {
    if (!label)
        return;
    label->text(text);
    label->applyGradient = true;
    label->gradientTop = top;
    label->gradientBottom = bottom;
    label->effectStyle = Engine::UILabel::Effect::Outline8;
    label->effectColor = outline;
}
}  // namespace

void TreasureFiveWarTempletView::Awake() {
    Bind();
}

void TreasureFiveWarTempletView::Bind() {
    if (m_bound)
        return;
    // A second pass would append the layout's slots to both lists again, and slot numbers would no
    // longer match the icons, so the flag lets the lookups run once.
    m_bound = true;
    Engine::UIBinder p(gameObject());
    labelUserEnegry = p.TryGet<Engine::UILabel>("container/energy/label");
    spriteUserEnegty = p.TryGet<Engine::UISprite>("container/energy/icon");
    labelUserNum = p.TryGet<Engine::UILabel>("container/energy/num");
    m_lbTimes = p.TryGet<Engine::UILabel>("container/times");
    m_lbResult = p.TryGet<Engine::UILabel>("container/result");
    m_lbDebrisName = p.TryGet<Engine::UILabel>("container/debrisName");
    m_lbOver = p.TryGet<Engine::UILabel>("over");
    container = gameObject()->Find("container");
    root = gameObject()->Find("container/root");
    for (size_t i = 0; i < kSmallViews; ++i) {
        const std::string at = "container/small" + std::to_string(i);
        // Both lists grow on each pass, whether or not the lookup finds a widget, so one index
        // means the same slot in both.
        gameResSmallViewList.emplace_back(p.TryGet<UI::GameResSmallView>(at));
        smallViewNameList.emplace_back(p.TryGet<Engine::UILabel>(at + "/nameLabel"));
    }
}

// Clones the last icon under the same parent, so the copy brings its own name label, which is then
// looked up relative to the copy. Copies stay in the lists and serve later fills of the row.
bool TreasureFiveWarTempletView::AddSmallView() {
    const size_t n = gameResSmallViewList.size();
    UI::GameResSmallView* last = n > 0 ? gameResSmallViewList[n - 1].get() : nullptr;
    if (!last)
        return false;
    Engine::SceneObject* from = last->gameObject();
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(from, from->parent());
    copy->name("small" + std::to_string(n));
    // One step further along the line, as far as the last two icons of the layout stand apart.
    const Engine::Vector3 at = from->localPosition();
    // The step is measured from the last two icons: at x 100 and 230 it is 130, so the copy lands
    // at 360. The next call measures from that copy and keeps the same spacing.
    const float step = n > 1 && gameResSmallViewList[n - 2]
                           ? at.x - gameResSmallViewList[n - 2]->gameObject()->localPosition().x
                           : kSmallStep;
    copy->localPosition({at.x + step, at.y, at.z});
    gameResSmallViewList.emplace_back(copy->GetComponent<UI::GameResSmallView>());
    smallViewNameList.emplace_back(Engine::UIBinder(copy).TryGet<Engine::UILabel>("nameLabel"));
    return gameResSmallViewList.back().get() != nullptr;
}

void TreasureFiveWarTempletView::SetData(const Model::TreasureRewardInfo& record, int32_t rowNumber) {
    Bind();
    Model::TreasureProxy* proxy = Model::TreasureProxy::Instance();
    // EnergyReduce is skipped when the held count is already zero. Filling a row therefore has a
    // side effect: calling this twice with one record that used an energy item reduces twice.
    if (record.useEnegryItem && proxy && proxy->EnergyNum() != 0)
        proxy->EnergyReduce();
    const Game::GameResData energy = EnergyItem();
    Label(labelUserEnegry,
          Language::GetLanguageById(WordEnergyUse, UI::GameResUtil::GetGameResColorName(energy)));
    if (Engine::UISprite* icon = spriteUserEnegty.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            icon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(energy)));
        icon->spriteName(UI::GameResUtil::GetGameResIcon(energy));
    }
    Label(labelUserNum, "1");
    Show(labelUserEnegry, record.useEnegryItem);
    Show(spriteUserEnegty, record.useEnegryItem);
    Show(labelUserNum, record.useEnegryItem);
    Show(m_lbOver, false);
    Show(container, true);
    Show(m_lbResult, true);
    Show(m_lbDebrisName, false);
    // Slots are handed out again from 0, so icons of an earlier fill are hidden first; otherwise a
    // shorter reward list would leave old ones showing.
    _gameResSmallDataList.clear();
    for (const auto& v : gameResSmallViewList)
        if (UI::GameResSmallView* small = v.get())
            Show(small->gameObject(), false);
    Label(m_lbTimes, Language::GetLanguageById(WordTimes, rowNumber));
    // The result without a fragment is the starting state; the loop below overwrites it once a
    // reward matches the record's fragment id.
    Styled(m_lbResult.get(), Language::GetLanguageById(WordNoDebris),
           Engine::Color::FromBytes(254, 254, 233, 255), Engine::Color::FromBytes(172, 167, 161, 255),
           Engine::Color::FromBytes(94, 79, 82, 255));
    for (const Game::GameResData& reward : record.baseRewardList) {
        // The fragment goes to its own label and takes no small slot. Of three rewards whose
        // second is the fragment, the first and third get slots 0 and 1.
        if (reward.subId == record.treasureDedrisID) {
            Styled(m_lbResult.get(), Language::GetLanguageById(WordDebris),
                   Engine::Color::FromBytes(255, 178, 132, 255), Engine::Color::FromBytes(246, 232, 54, 255),
                   Engine::Color::FromBytes(101, 7, 40, 255));
            Show(m_lbDebrisName, true);
            if (Engine::UILabel* name = m_lbDebrisName.get()) {
                auto item = Item::Model::ItemData::GetItemData(reward.subId);
                name->text(item ? Language::GetLanguageById(item->nameUiWordsId) : std::string());
                if (item)
                    name->color(UI::GameUtil::GetColorByQuality(item->quality));
            }
            continue;
        }
        // The slot is read before the push, so it is this reward's index. The reward stays in the
        // data list even when no icon can be made for it.
        const size_t slot = _gameResSmallDataList.size();
        _gameResSmallDataList.push_back(reward);
        // Every reward gets its icon: the row grows one beyond those of its layout when it needs more.
        if (slot >= gameResSmallViewList.size() && !AddSmallView())
            continue;
        if (UI::GameResSmallView* small = gameResSmallViewList[slot].get()) {
            Show(small->gameObject(), true);
            small->useIncreaseAni = false;
            small->GameResData(reward);
        }
        // An item's name is its own, not a base resource's.
        Label(smallViewNameList[slot],
              Language::GetLanguageById(WordSmallName, UI::GameResUtil::GetGameResName(reward)));
    }
    // Prizes of an earlier fill are removed from the scene and from the list together, so that the
    // grid and BigRewardCount cover just this record.
    ClearChildren(root.get());
    gameResBigViewList.clear();
    for (const Game::GameResData& prize : record.showRewardList) {
        UI::GameResBigView* big = root ? UI::GameResUtil::GetBaseResBigView(root.get()) : nullptr;
        if (!big)
            continue;
        big->isShowName = true;
        big->isShowCount = true;
        big->nameSize = 18;
        big->Scale(70);
        big->GameResData(prize);
        gameResBigViewList.emplace_back(big);
    }
    if (root)
        if (auto* grid = root->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    // A lone prize is placed by hand. This has to follow Reposition, which would otherwise move it
    // back to its grid cell.
    if (gameResBigViewList.size() == 1)
        if (UI::GameResBigView* only = gameResBigViewList.front().get())
            only->gameObject()->localPosition({20, 8, 0});
}

// The closing label lies outside the container, so hiding the container removes the number,
// result, icons and energy widgets in one step and leaves the label visible.
void TreasureFiveWarTempletView::SetData(const std::string& name) {
    Bind();
    Show(m_lbOver, true);
    Label(m_lbOver, Language::GetLanguageById(WordOver, name));
    Show(container, false);
}

}  // namespace Zel::Treasure::View
