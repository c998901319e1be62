/*
 * Fills one row with a support hero's picture, name and level against the level the next tier asks
 * for. SetInfo does the drawing and keeps the hero, which HeroId and ClickHero read later.
 * SupportAssistantView calls SetInfo when it builds the row and again when that hero's level
 * changes.
 */
#include "campaign/map/SupportAssistantTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"

namespace Zel::Map::View {

void SupportAssistantTemplate::Awake() {
    const Engine::UIBinder parts(gameObject());
    texHeroModel = parts.TryGet<Engine::UITexture>("texHeroModel");
    lbHeroName = parts.TryGet<Engine::UILabel>("lbHeroName");
    lbProgress = parts.TryGet<Engine::UILabel>("lbProgress");
    prgProgress = parts.TryGet<Engine::UIProgressBar>("prgProgress");
    sprProgress = parts.TryGet<Engine::UISprite>("prgProgress/sprProgress");
    RegisterMessage("ClickHero", [this](const Engine::MessageArg&) { ClickHero(); });
}

// Returns 0 for a row without a hero; the view uses the id to find the row to update.
uint32_t SupportAssistantTemplate::HeroId() const {
    return _info ? _info->TemplateId() : 0;
}

void SupportAssistantTemplate::SetInfo(std::shared_ptr<Hero::Model::HeroInfo> hi, uint32_t reqLevel) {
    _info = std::move(hi);
    // The new hero is already stored at this point, so after this early return HeroId follows it
    // while the parts still show the previous one.
    if (!_info || !_info->data)
        return;
    if (Engine::UITexture* t = texHeroModel.get())
        if (Hero::Model::HeroUtil::LoadHeroBodyMat(_info->data.get()))
            t->material(Hero::Model::HeroUtil::HeroBodyMatName(_info->data.get()));
    if (Engine::UILabel* l = lbHeroName.get())
        l->text(_info->data->NameWithColor());
    if (Engine::UILabel* l = lbProgress.get())
        l->text(GameBase::Language::Language::GetLanguageById(13380302, _info->level, reqLevel));
    // A required level of 0 gives a full bar instead of a division by zero. Level 30 of 40 gives
    // 0.75 and the ProgressNotFull sprite; level 40 of 40 gives 1 and ProgressFull.
    if (Engine::UIProgressBar* p = prgProgress.get())
        p->value(reqLevel == 0 ? 1.0f : static_cast<float>(_info->level) / static_cast<float>(reqLevel));
    if (Engine::UISprite* sprite = sprProgress.get())
        sprite->spriteName(_info->level < reqLevel ? ProgressNotFull : ProgressFull);
}

// SetInfo reads these names when it runs, so a name set later shows only at the next SetInfo.
// Unknown keys are reported with false.
bool SupportAssistantTemplate::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    std::string* field = key == "ProgressNotFull" ? &ProgressNotFull
                         : key == "ProgressFull"  ? &ProgressFull
                                                  : nullptr;
    if (!field)
        return false;
    *field = std::string(value.text());
    return true;
}

void SupportAssistantTemplate::ClickHero() {
    if (Game::GameProxy* game = Game::GameProxy::Instance(); game && _info)
        game->OpenFunctionWindow(Game::FunctionType::Train, _info->TemplateId());
}

}  // namespace Zel::Map::View
