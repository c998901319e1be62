/*
 * Fills one wheel item from a level pack and leads its go button to the pack's game function.
 * Awake binds the parts, and SetData stores the pack and writes the texts. RefreshReminder and
 * ClickGoHandler then work from that stored pack, so both do nothing useful before SetData. The
 * mask sprite is only bound here; ActivityLevelGiftView colours it during layout.
 */
#include "economy/activity/ActivityLevelGiftItemView.h"

#include "economy/activity/ActivityProxy.h"
#include "economy/activity/LevelPackData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

namespace {
// Level 0 stands in while there is no game proxy, so a pack that needs level 1 or more counts as
// closed.
uint32_t PlayerLevel() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
}
}  // namespace

void ActivityLevelGiftItemView::Awake() {
    const Engine::UIBinder b(gameObject());
    labelLevel = b.TryGet<Engine::UILabel>("labelLevel");
    labelName = b.TryGet<Engine::UILabel>("labelName");
    labelDesc = b.TryGet<Engine::UILabel>("labelDesc");
    labelLevelInsufficient = b.TryGet<Engine::UILabel>("labelLevelInsufficient");
    labelGo = b.TryGet<Engine::UILabel>("spriteGo/labelGo");
    spriteIcon = b.TryGet<Engine::UISprite>("spriteIcon");
    spriteGo = b.TryGet<Engine::UISprite>("spriteGo");
    spriteMask = b.TryGet<Engine::UISprite>("spriteMask");
    spriteReminder = gameObject()->Find("spriteReminder");
    RegisterMessage("ClickGoHandler", [this](const Engine::MessageArg&) { ClickGoHandler(); });
}

// The pack and proxy tests must stay ahead of LevelPackCanBuy, which is called through both
// pointers.
void ActivityLevelGiftItemView::RefreshReminder(bool showReminder) {
    const Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    if (spriteReminder)
        spriteReminder->SetActive(showReminder && tempLevelPackData && proxy &&
                                  proxy->LevelPackCanBuy(*tempLevelPackData));
}

void ActivityLevelGiftItemView::SetData(std::shared_ptr<const Model::LevelPackData> pack, bool showReminder) {
    tempLevelPackData = std::move(pack);
    // Runs before the null check so that an item given no pack still loses its red dot.
    RefreshReminder(showReminder);
    if (!tempLevelPackData)
        return;
    const Model::LevelPackData& p = *tempLevelPackData;
    if (labelLevel)
        labelLevel->text(Language::GetLanguageById(WordLevel, p.lv));
    // With no function data for the id, the icon, name and description keep what they showed
    // before.
    if (auto function = Game::FunctionData::GetFunctionData(p.functionID)) {
        if (spriteIcon) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                spriteIcon->atlas(ui->GetAtlas(function->iconAtlas));
            spriteIcon->spriteName(function->iconName);
        }
        if (labelName)
            labelName->text(Language::GetLanguageById(function->functionNameWordsId));
        if (labelDesc)
            labelDesc->text(Language::GetLanguageById(function->levelpackDescWordsId));
    }
    if (labelLevelInsufficient)
        labelLevelInsufficient->text(Language::GetLanguageById(WordLevelInsufficient));
    if (labelGo)
        labelGo->text(Language::GetLanguageById(WordGo));
    // Reaching the level exactly opens the pack: with lv 30, level 29 is closed and level 30 is
    // open. Only one of the hint and the go button shows.
    const bool closed = PlayerLevel() < p.lv;
    if (labelLevelInsufficient)
        labelLevelInsufficient->gameObject()->SetActive(closed);
    if (spriteGo)
        spriteGo->gameObject()->SetActive(!closed);
}

void ActivityLevelGiftItemView::ClickGoHandler() {
    if (!tempLevelPackData)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(tempLevelPackData->functionID));
}

}  // namespace Zel::Activity::View
