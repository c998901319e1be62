/*
 * Turns XML text into a tree of behaviour nodes by looking up each element's tag in a table of
 * parser functions. The constructor fills the table with the built-in tags, and AddNodeParser
 * extends it, which must happen before a document using the new tag is parsed.
 * ParseBehaviourTreeFromXML loads the text, FindRoots searches it for "root" elements, and
 * ParseNode builds each one recursively, handing every finished child to its parent's AddChild.
 * Parsing only reads the table, and errors travel as exceptions, with unique_ptr freeing the
 * partly built nodes.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/bt/ConditionOnce.h"
#include "framework/bt/ConditionPerUpdate.h"
#include "framework/bt/FuncCondition.h"
#include "framework/bt/Inverter.h"
#include "framework/bt/Parallel.h"
#include "framework/bt/Pause.h"
#include "framework/bt/Random.h"
#include "framework/bt/RandomSelector.h"
#include "framework/bt/RandomSequence.h"
#include "framework/bt/Repeater.h"
#include "framework/bt/ReturnFailure.h"
#include "framework/bt/ReturnSuccess.h"
#include "framework/bt/Root.h"
#include "framework/bt/Selector.h"
#include "framework/bt/Sequence.h"
#include "framework/bt/SimpleAction.h"

namespace GameBase::BT {

// Attribute readers for node parsers. A required attribute that is absent, or a number that does not parse or
// is out of range, throws std::runtime_error naming the element and the attribute.
class BTAttributes {
public:
    // An absent attribute gives nullopt, while one that is present but empty gives an empty
    // string.
    static std::optional<std::string> Text(const pugi::xml_node& xml, const char* name) {
        pugi::xml_attribute a = xml.attribute(name);
        if (!a)
            return std::nullopt;
        return std::string(a.value());
    }
    static float Float(const pugi::xml_node& xml, const char* name) {
        std::string text = Required(xml, name);
        float value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: "1.5" passes, while "1.5s" stops at the "s" and is
        // refused. Leading blanks or a plus sign fail too, and the decimal separator is a point
        // whatever the locale.
        if (ec != std::errc() || end != text.data() + text.size())
            Bad(xml, name, text);
        return value;
    }
    static uint64_t Unsigned(const pugi::xml_node& xml, const char* name, uint64_t max) {
        std::string text = Required(xml, name);
        uint64_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The check against max lets callers narrow the result without loss: with a max of 255,
        // "255" passes and "256" throws. "-1" does not parse as unsigned, so it cannot wrap around
        // to a huge number.
        if (ec != std::errc() || end != text.data() + text.size() || value > max)
            Bad(xml, name, text);
        return value;
    }

private:
    static std::string Required(const pugi::xml_node& xml, const char* name) {
        pugi::xml_attribute a = xml.attribute(name);
        if (!a)
            throw std::runtime_error(std::string("<") + xml.name() + "> needs the attribute " + name);
        return a.value();
    }
    // Being noreturn, it lets the readers above fall through to their return with a value known to
    // be valid.
    [[noreturn]] static void Bad(const pugi::xml_node& xml, const char* name, const std::string& text) {
        throw std::runtime_error(std::string("<") + xml.name() + "> " + name + "=\"" + text +
                                 "\" is not valid");
    }
};

// Builds behaviour trees from XML. Each tag has a parser that makes its node from the element's attributes;
// the library registers the framework's sixteen tags and a game adds its own action tags.
template <class T>
class BehaviourTreeLib {
public:
    using NodeParser =
        std::function<std::unique_ptr<Node<T>>(const pugi::xml_node& xml, std::string_view xmlMark)>;

    // Deeper documents are refused rather than risking the stack on hostile data.
    static constexpr int MaxDepth = 200;

    BehaviourTreeLib() {
        Add("simple_action", [](const pugi::xml_node& x) {
            return std::make_unique<SimpleAction<T>>(BTAttributes::Text(x, "desc"));
        });
        Add("pause", [](const pugi::xml_node& x) -> std::unique_ptr<Node<T>> {
            std::optional<std::string> time = BTAttributes::Text(x, "time");
            // A filled "time" wins and the range attributes are not looked at. If it is absent or
            // empty, both "time_min" and "time_max" are required.
            if (time && !time->empty())
                return std::make_unique<Pause<T>>(BTAttributes::Float(x, "time"));
            return std::make_unique<Pause<T>>(BTAttributes::Float(x, "time_min"),
                                              BTAttributes::Float(x, "time_max"));
        });
        Add("parallel", [](const pugi::xml_node& x) {
            auto success = static_cast<uint32_t>(BTAttributes::Unsigned(x, "need_success_num", UINT32_MAX));
            auto failure = static_cast<uint32_t>(BTAttributes::Unsigned(x, "need_failure_num", UINT32_MAX));
            return std::make_unique<Parallel<T>>(success, failure);
        });
        Add("random_selector", [](const pugi::xml_node&) { return std::make_unique<RandomSelector<T>>(); });
        Add("random_sequence", [](const pugi::xml_node&) { return std::make_unique<RandomSequence<T>>(); });
        Add("selector", [](const pugi::xml_node&) { return std::make_unique<Selector<T>>(); });
        Add("sequence", [](const pugi::xml_node&) { return std::make_unique<Sequence<T>>(); });
        Add("func_condition", [](const pugi::xml_node&) { return std::make_unique<FuncCondition<T>>(); });
        Add("condition_once", [](const pugi::xml_node&) { return std::make_unique<ConditionOnce<T>>(); });
        Add("condition_per_update",
            [](const pugi::xml_node&) { return std::make_unique<ConditionPerUpdate<T>>(); });
        Add("inverter", [](const pugi::xml_node&) { return std::make_unique<Inverter<T>>(); });
        Add("random", [](const pugi::xml_node& x) {
            // The limit of 255 matches the uint8_t that the node takes.
            return std::make_unique<Random<T>>(static_cast<uint8_t>(BTAttributes::Unsigned(x, "odds", 255)));
        });
        Add("repeater", [](const pugi::xml_node& x) {
            return std::make_unique<Repeater<T>>(
                static_cast<uint32_t>(BTAttributes::Unsigned(x, "loop", UINT32_MAX)));
        });
        Add("return_failure", [](const pugi::xml_node&) { return std::make_unique<ReturnFailure<T>>(); });
        Add("return_success", [](const pugi::xml_node&) { return std::make_unique<ReturnSuccess<T>>(); });
        Add("root", [](const pugi::xml_node&) { return std::make_unique<Root<T>>(); });
    }
    virtual ~BehaviourTreeLib() = default;

    // A tag can be registered once only, so a game can add tags but not replace a built-in one.
    // The cast in ParseBehaviourTreeFromXML relies on this for "root".
    void AddNodeParser(const std::string& xmlMark, NodeParser nodeParser) {
        if (_nodeParserDic.count(xmlMark))
            throw std::logic_error("The xml mark " + xmlMark + " is registered. please rename");
        _nodeParserDic.emplace(xmlMark, std::move(nodeParser));
    }

    // The tree of the last top-level "root" element; null for an empty text. Throws std::runtime_error for a
    // malformed document, an unknown tag, a bad attribute or a text without a "root" element.
    std::unique_ptr<Root<T>> ParseBehaviourTreeFromXML(std::string_view xmlStr) const {
        if (xmlStr.empty())
            return nullptr;
        // A UTF-8 byte order mark is cut off before parsing, so the offset in a parse error counts
        // from the first byte after it.
        if (xmlStr.starts_with("\xEF\xBB\xBF"))
            xmlStr.remove_prefix(3);
        pugi::xml_document doc;
        pugi::xml_parse_result parsed =
            doc.load_buffer(xmlStr.data(), xmlStr.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            throw std::runtime_error(std::string("behaviour tree XML: ") + parsed.description() +
                                     " at offset " + std::to_string(parsed.offset));
        std::unique_ptr<Node<T>> tree;
        bool found = false;
        FindRoots(doc, tree, found, 0);
        if (!found)
            throw std::runtime_error("行为树中必须从root节点开始，并且只能有一个");
        // The cast holds because FindRoots stores only nodes made by the "root" parser, which the
        // constructor registers as Root<T>.
        return std::unique_ptr<Root<T>>(static_cast<Root<T>*>(tree.release()));
    }

    // Builds the element and its whole subtree; children in document order.
    std::unique_ptr<Node<T>> ParseNode(const pugi::xml_node& xml, std::string_view xmlMark,
                                       int depth = 0) const {
        // The starting element has depth 0, so 201 levels are accepted and the next one throws.
        if (depth > MaxDepth)
            throw std::runtime_error("behaviour tree nested too deeply");
        auto it = _nodeParserDic.find(std::string(xmlMark));
        if (it == _nodeParserDic.end())
            throw std::runtime_error("找不到节点类型xmlMark:" + std::string(xmlMark));
        std::unique_ptr<Node<T>> node = it->second(xml, xmlMark);
        if (!node)
            throw std::runtime_error("the parser of " + std::string(xmlMark) + " built no node");
        // Text and comments between the elements are skipped. The node type decides what it keeps:
        // an Action drops every child, a Decorator keeps the first and a Condition the first
        // three. Surplus elements are still parsed before they are dropped, so an unknown tag or a
        // bad attribute in them fails the whole document.
        for (pugi::xml_node child = xml.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                node->AddChild(ParseNode(child, child.name(), depth + 1));
        return node;
    }

private:
    template <class F>
    void Add(const std::string& tag, F make) {
        // Adapts a maker that needs only the element to the two-argument NodeParser, and converts
        // its pointer to the specific node type into one to Node<T>.
        AddNodeParser(tag, [make](const pugi::xml_node& x, std::string_view) -> std::unique_ptr<Node<T>> {
            return make(x);
        });
    }

    // A "root" element consumes its subtree; anything else is searched for one. A later root replaces an
    // earlier one.
    void FindRoots(const pugi::xml_node& parent, std::unique_ptr<Node<T>>& tree, bool& found,
                   int depth) const {
        // This counts only the levels outside a "root" element; ParseNode starts again at 0 for
        // the root itself.
        if (depth > MaxDepth)
            throw std::runtime_error("behaviour tree nested too deeply");
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::string_view(child.name()) == "root") {
                // Every root found is built in full, even if a later one replaces it, so an error
                // in an earlier root still throws. A "root" nested inside another is not found
                // here: ParseNode makes it an ordinary child.
                tree = ParseNode(child, "root");
                found = true;
            } else {
                FindRoots(child, tree, found, depth + 1);
            }
        }
    }

    // Has no lock of its own, so registering a tag must not overlap with parsing on another
    // thread.
    std::map<std::string, NodeParser> _nodeParserDic;
};

}  // namespace GameBase::BT
