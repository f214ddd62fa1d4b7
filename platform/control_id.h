#ifndef ORRELIN_PLATFORM_CONTROL_ID_H
#define ORRELIN_PLATFORM_CONTROL_ID_H

// A control of a window is found by the signature of its window and a
// number, never by its place. In the interface files a widget carries its
// ControlID as its objectName "SIGN_n" (e.g. "FIND_2"), or as the dynamic
// properties "signature" (string) and "controlId" (int).

#include <cstdint>
#include <optional>
#include <string>

class QObject;

struct ControlID {
    uint32_t signature;
    int32_t id;
    bool operator==(const ControlID& o) const { return signature == o.signature && id == o.id; }
};

// The objectName form, e.g. "FIND_2".
std::string control_name(ControlID control);

// The ControlID a widget carries, if any.
std::optional<ControlID> control_id_of(const QObject* object);

#endif
