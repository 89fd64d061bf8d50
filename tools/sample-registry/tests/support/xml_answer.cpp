/*
 * Turns XML text into a tree of owned elements and finds elements in it by paths of child names.
 * Paths start below the element they are called on, so the root's own name is not part of them.
 */
#include "xml_answer.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace sample_registry::testing {

namespace {

XmlElement readElement(QXmlStreamReader& reader) {
    XmlElement element;
    element.name = reader.name().toString();
    // The recursive call consumes a child's end tag, so an end tag seen here closes this element.
    // Text around children is joined: "<a>x<b/>y</a>" gives "xy" for a.
    while (reader.readNext() != QXmlStreamReader::EndElement && !reader.atEnd()) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    return element;
}

}  // namespace

const XmlElement* XmlElement::at(const QString& path) const {
    const XmlElement* current = this;
    for (const QString& step : path.split('/')) {
        const XmlElement* next = nullptr;
        for (const auto& child : current->children) {
            if (child.name == step) {
                next = &child;
                break;
            }
        }
        // There is no going back: for "a/b", a first a without b gives nullptr even if a second a
        // has one.
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

std::vector<const XmlElement*> XmlElement::all(const QString& path) const {
    const qsizetype slash = path.lastIndexOf('/');
    const XmlElement* parent = slash < 0 ? this : at(path.left(slash));
    std::vector<const XmlElement*> found;
    if (!parent) return found;
    const QString last = path.mid(slash + 1);
    for (const auto& child : parent->children) {
        // These pointers refer into this tree and are valid only while it lives unchanged.
        if (child.name == last) found.push_back(&child);
    }
    return found;
}

std::optional<QString> XmlElement::textAt(const QString& path) const {
    const XmlElement* element = at(path);
    if (!element) return std::nullopt;
    return element->text;
}

QStringList XmlElement::childNames() const {
    QStringList names;
    for (const auto& child : children) names << child.name;
    return names;
}

std::optional<XmlElement> readXml(const QByteArray& text, QString* error) {
    QXmlStreamReader reader(text);
    std::optional<XmlElement> root;
    // Reading goes on after the root closes, so that an error in trailing content still rejects
    // the text.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && !root) root = readElement(reader);
    }
    if (reader.hasError() || !root) {
        if (error) *error = reader.hasError() ? reader.errorString() : "no element";
        return std::nullopt;
    }
    return root;
}

}  // namespace sample_registry::testing
