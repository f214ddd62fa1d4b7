/*
 * Converts between a ControlID and the two ways a widget can carry one. The "signature" and
 * "controlId" properties are checked first; otherwise the objectName must be four characters, an
 * underscore and a decimal number.
 */
#include "platform/control_id.h"

#include <QObject>
#include <QRegularExpression>
#include <QVariant>

#include "platform/four_char_code.h"

std::string control_name(ControlID control)
{
    // The signature 'FIND' with id 2 gives "FIND_2", and with id -1 gives "FIND_-1".
    return four_char_text(control.signature) + "_" + std::to_string(control.id);
}

std::optional<ControlID> control_id_of(const QObject* object)
{
    const QVariant signature = object->property("signature");
    const QVariant id = object->property("controlId");
    if (signature.isValid() && id.isValid()) {
        const std::string text = signature.toString().toStdString();
        // A signature of any other length falls through to the objectName test instead of failing.
        if (text.size() == 4)
            return ControlID{four_char_code(text), id.toInt()};
    }
    static const QRegularExpression form("^(.{4})_(-?[0-9]+)$");
    const QRegularExpressionMatch m = form.match(object->objectName());
    if (!m.hasMatch())
        return std::nullopt;
    const std::string sign = m.captured(1).toStdString();
    // The pattern counts UTF-16 characters but this check counts UTF-8 bytes, so a name whose
    // first four characters are not all ASCII is rejected.
    if (sign.size() != 4)
        return std::nullopt;
    return ControlID{four_char_code(sign), m.captured(2).toInt()};
}
