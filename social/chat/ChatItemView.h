#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILabel.h"

namespace Engine {
class SceneObject;
class UISprite;
}  // namespace Engine

namespace Zel::Chat::View {

// A chat line's text laid out in a bubble: text pieces as one label per row, face tokens ("@" and two word
// characters naming a sprite of the "chat" atlas) as sprites, wrapping row by row with the colour and
// underline tags still open at a row's end carried into the next row's label. The bubble grows a row height
// per row. Layout parts: "Label" (row template), "face" (face template), "back" (the bubble).
class ChatItemView final : public Engine::Component {
    ZEL_COMPONENT(ChatItemView)

public:
    enum class InfoType : int32_t { Text = 0, Face = 1 };
    struct LabelType {
        std::string info;
        InfoType type = InfoType::Text;
    };

    int32_t cellHeight = 24;
    int32_t MaxLineWidth = INT32_MIN;
    int32_t MaxLineHeight = 10000;
    std::string infoColor;
    int32_t positionX = 10;
    int32_t positionY = 0;

    const std::string& text() const { return m_text; }
    void text(const std::string& value);

    const Engine::Color& TextColor() const { return textColor; }
    void TextColor(const Engine::Color& c) { textColor = c; }
    const Engine::Color& EffectColor() const { return _effectColor; }
    void EffectColor(const Engine::Color& c) { _effectColor = c; }
    Engine::UILabel::Effect EffectStyle() const { return _effectStyle; }
    void EffectStyle(Engine::UILabel::Effect e) { _effectStyle = e; }
    bool BbCode() const { return _bbCode; }
    void BbCode(bool on) { _bbCode = on; }

    // The row labels of the current text, in the order they were placed.
    std::vector<Engine::UILabel*> LabelCur() const;
    std::vector<Engine::UISprite*> Faces() const;
    int32_t Rows() const;

    // The pieces of the text being laid out, one list shared by every block (of this client's thread).
    static thread_local std::vector<LabelType> list;

    // The pieces of a text: faces by the token pattern, the rest as text.
    static std::vector<LabelType> Cut(const std::string& text);
    // Every "[...]" without blanks in order, split into opening and closing tags.
    static void Tags(const std::string& text, std::vector<std::string>& open,
                     std::vector<std::string>& close);

protected:
    void Awake() override;

private:
    void Bind();
    void FirstText();
    bool m_bound = false;
    void NewRow();
    void AddFace(const std::string& token);
    void AddText(const std::string& value);

    Engine::Ref<Engine::UILabel> Label;
    Engine::Ref<Engine::UISprite> m_faceTemplate;
    Engine::Ref<Engine::UISprite> back;
    std::vector<std::string> m_faceNames;
    std::vector<Engine::Ref<Engine::UILabel>> labelCur;
    std::vector<Engine::Ref<Engine::UISprite>> m_faces;
    std::string m_text;
    bool m_started = false;
    Engine::Color textColor = Engine::Color::white();
    Engine::Color _effectColor{1, 1, 1, 0};
    Engine::UILabel::Effect _effectStyle = Engine::UILabel::Effect::None;
    bool _bbCode = true;
};

}  // namespace Zel::Chat::View
