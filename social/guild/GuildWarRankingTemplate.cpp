#include "social/guild/GuildWarRankingTemplate.h"

#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
}  // namespace

void GuildWarRankingTemplate::SetData(const Protocol::ClientRank& entry) {
    Engine::SceneObject* self = gameObject();
    U::Text(U::Get<Engine::UILabel>(self, "m_nameLabel"), PlainText(entry.playerguild()));
    U::Word(U::Get<Engine::UILabel>(self, "m_guildLeaderLabel"), 10161020, PlainText(entry.playername()));
    const uint32_t rank = entry.rank();
    U::Show(self->Find("m_rankSprite"), rank < 4);
    U::Show(self->Find("m_rankLabel"), rank > 3);
    U::Sprite(U::Get<Engine::UISprite>(self, "m_photoSprite"), "guild_icon", std::to_string(entry.photo()));
    for (int i = 1; i <= 3; ++i) U::Show(self->Find("effect" + std::to_string(i)), false);
    if (rank >= 1 && rank <= 3) {
        if (auto* medal = U::Get<Engine::UISprite>(self, "m_rankSprite"))
            medal->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
        U::Show(self->Find("effect" + std::to_string(rank)), true);
    } else {
        U::Word(U::Get<Engine::UILabel>(self, "m_rankLabel"), 14200050, rank);
    }
    if (auto* score = U::Get<Engine::UILabel>(self, "m_contentLabel")) {
        score->text(GameBase::Language::Language::GetLanguageById(14440022, std::to_string(entry.value())));
        score->fontSize(32);
    }
}

}  // namespace Zel::Guild::View
