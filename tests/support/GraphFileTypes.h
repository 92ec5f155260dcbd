#pragma once

// The graph's file types as a user meets them: the Save Graph dialog's entries in their
// order, the extension each adds to a name, and the bytes that identify a file of the type.
// Written out here from the formats themselves, not read from the program's own table.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <string_view>

struct GraphFileType {
    // The dialog's entry.
    const char* filter;
    // Lower-case, with its dot.
    const char* extension;
    // Where the identifying bytes stand in a file, and what they are.
    int signatureOffset;
    std::string_view signature;

    bool identifies(const QByteArray& file) const {
        return file.mid(signatureOffset, qsizetype(signature.size())) ==
               QByteArray(signature.data(), qsizetype(signature.size()));
    }
};

inline constexpr GraphFileType GraphFileTypes[] = {
    // The header record's signature.
    {"Enhanced Metafile (*.emf)", ".emf", 40, " EMF"},
    // The placeable header's key.
    {"Metafile (*.wmf)", ".wmf", 0, "\xD7\xCD\xC6\x9A"},
    {"Bitmap (*.bmp)", ".bmp", 0, "BM"},
    // Start of image, then a marker.
    {"JPEG Image File (*.jpg)", ".jpg", 0, "\xFF\xD8\xFF"},
    {"CompuServe GIF Image (*.gif)", ".gif", 0, "GIF87a"},
    // The XML declaration, then the root element at once.
    {"SVG Image (*.svg)", ".svg", 0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><svg "},
    {"PDF Document (*.pdf)", ".pdf", 0, "%PDF-"},
    {"PNG Image (*.png)", ".png", 0, "\x89PNG\r\n\x1a\n"},
};

// The dialog's entries, in its order.
inline QStringList graphFileFilters() {
    QStringList filters;
    for (const GraphFileType& type : GraphFileTypes)
        filters << QString::fromLatin1(type.filter);
    return filters;
}

// The extensions of the types that identify the file, as ".emf, .gif".
inline QString typesIdentifying(const QByteArray& file) {
    QStringList extensions;
    for (const GraphFileType& type : GraphFileTypes)
        if (type.identifies(file))
            extensions << QString::fromLatin1(type.extension);
    return extensions.join(QStringLiteral(", "));
}

// The type with the extension (lower-case, with its dot); a test names only listed ones.
inline const GraphFileType& graphFileType(std::string_view extension) {
    for (const GraphFileType& type : GraphFileTypes)
        if (extension == type.extension)
            return type;
    throw std::invalid_argument("no graph file type " + std::string(extension));
}
