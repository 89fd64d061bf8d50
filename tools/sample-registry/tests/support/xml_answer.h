#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace sample_registry::testing {

// An element of an answer as QXmlStreamReader reads it: its name, its text and its children.
struct XmlElement {
    QString name;
    QString text;
    std::vector<XmlElement> children;

    // The first element at a path of child names such as
    // "establecimientos/establecimientoReducido"; nullptr when a step is missing.
    const XmlElement* at(const QString& path) const;
    // Every element at the path's last step, under the first match of the steps before it.
    std::vector<const XmlElement*> all(const QString& path) const;
    // The text at the path, or absent.
    std::optional<QString> textAt(const QString& path) const;
    QStringList childNames() const;
};

// The document element of an answer, or absent when it is not well-formed XML.
std::optional<XmlElement> readXml(const QByteArray& text, QString* error = nullptr);

}  // namespace sample_registry::testing
