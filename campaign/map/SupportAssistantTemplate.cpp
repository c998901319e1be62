#include "campaign/map/SupportAssistantTemplate.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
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
    RegisterMessage("ClickHero", [this](const Engine::MessageArg&) { ClickHero(); });
}

uint32_t SupportAssistantTemplate::HeroId() const {
    return _info ? _info->TemplateId() : 0;
}

void SupportAssistantTemplate::SetInfo(std::shared_ptr<Hero::Model::HeroInfo> hi, uint32_t reqLevel) {
    _info = std::move(hi);
    if (!_info || !_info->data)
        return;
    const Engine::UIBinder parts(gameObject());
    if (Engine::SceneObject* tex = gameObject()->Find("texHeroModel"))
        if (auto* t = tex->GetComponent<Engine::UITexture>())
            if (Hero::Model::HeroUtil::LoadHeroBodyMat(_info->data.get()))
                t->material(Hero::Model::HeroUtil::HeroBodyMatName(_info->data.get()));
    if (Engine::UILabel* l = parts.TryGet<Engine::UILabel>("lbHeroName"))
        l->text(_info->data->NameWithColor());
    if (Engine::UILabel* l = parts.TryGet<Engine::UILabel>("lbProgress"))
        l->text(GameBase::Language::Language::GetLanguageById(13380302, _info->level, reqLevel));
    if (Engine::SceneObject* bar = gameObject()->Find("prgProgress"))
        if (auto* p = bar->GetComponent<Engine::UIProgressBar>())
            p->value(reqLevel == 0 ? 1.0f : static_cast<float>(_info->level) / static_cast<float>(reqLevel));
    if (Engine::SceneObject* spr = gameObject()->Find("prgProgress/sprProgress"))
        if (auto* s = spr->GetComponent<Engine::UISprite>())
            s->spriteName(_info->level < reqLevel ? ProgressNotFull : ProgressFull);
}

void SupportAssistantTemplate::ClickHero() {
    if (Game::GameProxy* game = Game::GameProxy::Instance(); game && _info)
        game->OpenFunctionWindow(Game::FunctionType::Train, _info->TemplateId());
}

}  // namespace Zel::Map::View
