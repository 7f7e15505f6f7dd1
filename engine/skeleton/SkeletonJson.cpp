/*
 * Reads a JSON document into skeleton data, checking types and turning names into indices or
 * pointers. Small helpers fetch typed values with a fallback, and the Read functions use them to
 * fill one section each. A problem throws through Fail, so a caller gets either complete data or
 * an exception, never a half-filled object. Sections are read in dependency order: bones, slots,
 * skins, events, then animations.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/render/VectorArt.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
using json = nlohmann::json;

// Abandons the whole read; SkeletonData::FromJson catches this and logs the message.
[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

// A missing key gives the fallback, but a present key of another type fails, null included.
// contains is false for a value that isn't an object, so such a value yields the fallback too.
float Num(const json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (!v.is_number()) Fail(std::string("\"") + key + "\" must be a number");
    double d = v.get<double>();
    // The limit of one million either way also keeps the later casts to int, and the offset sums
    // built on them, well within range.
    if (!std::isfinite(d) || std::fabs(d) > 1e6) Fail(std::string("\"") + key + "\" is out of range");
    return static_cast<float>(d);
}

// Unlike Num, this treats an explicit null as a missing key.
std::string Str(const json& j, const char* key, const std::string& fallback = "") {
    if (!j.contains(key) || j[key].is_null()) return fallback;
    if (!j[key].is_string()) Fail(std::string("\"") + key + "\" must be text");
    return j[key].get<std::string>();
}

Color ColorOf(const json& j, const char* key) {
    return j.contains(key) ? Color::FromHex(Str(j, key)) : Color::White();
}

const json& Obj(const json& j, const char* key) {
    // The empty value is static because a reference to it is returned, so callers can loop over an
    // absent section without a special case.
    static const json empty = json::object();
    if (!j.contains(key)) return empty;
    if (!j[key].is_object()) Fail(std::string("\"") + key + "\" must be an object");
    return j[key];
}

const json& Arr(const json& j, const char* key) {
    static const json empty = json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) Fail(std::string("\"") + key + "\" must be a list");
    return j[key];
}

Curve CurveOf(const json& k) {
    Curve c;
    if (!k.contains("curve")) return c;
    const json& v = k["curve"];
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // A missing curve and "linear" both keep the default Curve; other strings fail, so a
        // typing error doesn't pass silently.
        if (s == "stepped")
            c.type = Curve::Type::STEPPED;
        else if (s != "linear")
            Fail("unknown curve \"" + s + "\"");
        return c;
    }
    if (!v.is_array() || v.size() != 4) Fail("a bezier curve is four numbers");
    for (const auto& n : v)
        if (!n.is_number()) Fail("a bezier curve is four numbers");
    c.type = Curve::Type::BEZIER;
    // The two x values are limited to 0..1, so 1.3 becomes 1, while the y values are kept as given
    // and may lie outside that range.
    c.cx1 = Mathf::Clamp01(v[0].get<float>());
    c.cy1 = v[1].get<float>();
    c.cx2 = Mathf::Clamp01(v[2].get<float>());
    c.cy2 = v[3].get<float>();
    return c;
}

void ReadBones(const json& j, SkeletonData& d) {
    for (const json& b : Arr(j, "bones")) {
        BoneData bd;
        bd.name = Str(b, "name");
        if (bd.name.empty()) Fail("a bone needs a name");
        std::string parent = Str(b, "parent");
        if (!parent.empty()) {
            // The lookup sees only bones already added, which enforces parents first and also
            // rejects cycles and a bone naming itself. Skeleton::UpdateWorldTransform relies on
            // this order.
            bd.parent = d.FindBoneIndex(parent);
            if (bd.parent < 0) Fail("bone \"" + bd.name + "\": parent \"" + parent + "\" must come first");
        }
        bd.length = Num(b, "length", 0);
        bd.x = Num(b, "x", 0);
        bd.y = Num(b, "y", 0);
        bd.rotation = Num(b, "rotation", 0);
        bd.scaleX = Num(b, "scaleX", 1);
        bd.scaleY = Num(b, "scaleY", 1);
        d.bones.push_back(std::move(bd));
    }
    // At least one bone is required.
    if (d.bones.empty()) Fail("no bones");
}

void ReadSlots(const json& j, SkeletonData& d) {
    for (const json& s : Arr(j, "slots")) {
        SlotData sd;
        sd.name = Str(s, "name");
        std::string bone = Str(s, "bone");
        // A missing bone name is looked up as an empty string, which matches nothing because bones
        // must be named, so it ends in the same failure. The slot's place in this list becomes its
        // index and its set-up draw position.
        sd.bone = d.FindBoneIndex(bone);
        if (sd.name.empty() || sd.bone < 0) Fail("slot \"" + sd.name + "\": unknown bone \"" + bone + "\"");
        sd.color = ColorOf(s, "color");
        sd.attachmentName = Str(s, "attachment");
        d.slots.push_back(std::move(sd));
    }
}

std::shared_ptr<Attachment> ReadAttachment(const json& a, const std::string& name, const json& shapes) {
    if (!a.is_object()) Fail("attachment \"" + name + "\" must be an object");
    if (Str(a, "type", "shape") != "shape") Fail("attachment \"" + name + "\": only shapes are supported");
    auto att = std::make_shared<Attachment>();
    att->name = name;
    att->x = Num(a, "x", 0);
    att->y = Num(a, "y", 0);
    att->rotation = Num(a, "rotation", 0);
    att->scaleX = Num(a, "scaleX", 1);
    att->scaleY = Num(a, "scaleY", 1);
    att->width = Num(a, "width", 1);
    att->height = Num(a, "height", 1);
    att->color = ColorOf(a, "color");
    // Art is either written inline or given as a string naming an entry in the shared shapes; a
    // string is swapped for that entry, so both forms are parsed by the same code below. With no
    // art the sprite stays null and the attachment isn't drawn.
    const json* art = a.contains("art") ? &a["art"] : nullptr;
    if (art && art->is_string()) {
        std::string ref = art->get<std::string>();
        if (!shapes.contains(ref)) Fail("attachment \"" + name + "\": unknown shape \"" + ref + "\"");
        art = &shapes[ref];
    }
    if (art) {
        auto vector = VectorArt::FromJson(*art, name);
        if (!vector) Fail("attachment \"" + name + "\": bad art");
        att->sprite = Sprite::FromArt(std::move(vector));
    }
    // The corners depend on the placement and size, so this must come after those fields are read.
    att->UpdateOffset();
    return att;
}

void ReadSkins(const json& j, SkeletonData& d) {
    const json& shapes = Obj(j, "shapes");
    // The JSON library keeps object keys sorted, so skins are added in name order, not in the
    // order of the text. The same holds for events and animations.
    for (const auto& [skinName, slots] : Obj(j, "skins").items()) {
        if (!slots.is_object()) Fail("skin \"" + skinName + "\" must be an object");
        auto skin = std::make_shared<Skin>(skinName);
        for (const auto& [slotName, atts] : slots.items()) {
            // Attachments are stored under the slot's index, so slots must have been read already.
            int slot = d.FindSlotIndex(slotName);
            if (slot < 0) Fail("skin \"" + skinName + "\": unknown slot \"" + slotName + "\"");
            if (!atts.is_object()) Fail("skin \"" + skinName + "\": slot entries are objects");
            for (const auto& [attName, att] : atts.items())
                skin->SetAttachment(slot, attName, ReadAttachment(att, attName, shapes));
        }
        // Must come before the move below, which leaves the local pointer empty. Both places then
        // share one skin.
        if (skinName == "default") d.defaultSkin = skin;
        d.skins.push_back(std::move(skin));
    }
}

void ReadEvents(const json& j, SkeletonData& d) {
    for (const auto& [name, e] : Obj(j, "events").items()) {
        auto ed = std::make_unique<EventData>();
        ed->name = name;
        // A value that isn't an object, such as null, still declares the event, with zero and
        // empty defaults.
        if (e.is_object()) {
            // A fraction is cut off toward zero, so 2.7 is stored as 2.
            ed->intValue = static_cast<int>(Num(e, "int", 0));
            ed->floatValue = Num(e, "float", 0);
            ed->stringValue = Str(e, "string");
        }
        d.events.push_back(std::move(ed));
    }
}

// Appends the keys in list order. The timeline's kind must be set before the call, because it
// decides which fields are read and how many of the values in v are filled.
void ReadCurveKeys(const json& keys, CurveTimeline& tl, const std::string& what) {
    if (!keys.is_array()) Fail(what + " must be a list of keys");
    for (const json& k : keys) {
        if (!k.is_object()) Fail(what + ": a key is an object");
        Keyframe f;
        f.time = Num(k, "time", 0);
        f.curve = CurveOf(k);
        switch (tl.kind) {
            case CurveTimeline::Kind::ROTATE:
                // "value" wins over "angle", but the fallback is evaluated first, so a malformed
                // "angle" fails even when "value" is present.
                f.v[0] = Num(k, "value", Num(k, "angle", 0));
                break;
            case CurveTimeline::Kind::TRANSLATE:
                f.v[0] = Num(k, "x", 0);
                f.v[1] = Num(k, "y", 0);
                break;
            case CurveTimeline::Kind::SCALE:
                // The fallback is 1 here, so a key that names only one axis doesn't flatten the
                // other.
                f.v[0] = Num(k, "x", 1);
                f.v[1] = Num(k, "y", 1);
                break;
            case CurveTimeline::Kind::RGBA: {
                Color c = ColorOf(k, "color");
                f.v[0] = c.r;
                f.v[1] = c.g;
                f.v[2] = c.b;
                f.v[3] = c.a;
                break;
            }
        }
        tl.keys.push_back(f);
    }
}

void ReadBoneTimelines(const json& a, const SkeletonData& d, Animation& anim) {
    // Pairs each JSON key with its timeline kind; one bone can yield up to three timelines. Other
    // keys under a bone are ignored.
    static const std::pair<const char*, CurveTimeline::Kind> kinds[] = {
        {"rotate", CurveTimeline::Kind::ROTATE},
        {"translate", CurveTimeline::Kind::TRANSLATE},
        {"scale", CurveTimeline::Kind::SCALE}};
    for (const auto& [boneName, tls] : Obj(a, "bones").items()) {
        int bone = d.FindBoneIndex(boneName);
        if (bone < 0) Fail("animation \"" + anim.name + "\": unknown bone \"" + boneName + "\"");
        for (const auto& [key, kind] : kinds) {
            if (!tls.contains(key)) continue;
            CurveTimeline tl;
            tl.kind = kind;
            // The target is a bone index here but a slot index for RGBA, so the kind must be known
            // before it is used.
            tl.target = bone;
            ReadCurveKeys(tls[key], tl, anim.name + "/" + boneName + "/" + key);
            anim.curves.push_back(std::move(tl));
        }
    }
}

void ReadSlotTimelines(const json& a, const SkeletonData& d, Animation& anim) {
    for (const auto& [slotName, tls] : Obj(a, "slots").items()) {
        int slot = d.FindSlotIndex(slotName);
        if (slot < 0) Fail("animation \"" + anim.name + "\": unknown slot \"" + slotName + "\"");
        if (tls.contains("rgba")) {
            CurveTimeline tl;
            tl.kind = CurveTimeline::Kind::RGBA;
            tl.target = slot;
            ReadCurveKeys(tls["rgba"], tl, anim.name + "/" + slotName + "/rgba");
            anim.curves.push_back(std::move(tl));
        }
        if (tls.contains("attachment")) {
            AttachmentTimeline tl;
            tl.slot = slot;
            for (const json& k : Arr(tls, "attachment"))
                tl.keys.push_back({Num(k, "time", 0), Str(k, "name")});
            anim.attachments.push_back(std::move(tl));
        }
    }
}

void ReadEventKeys(const json& a, const SkeletonData& d, Animation& anim) {
    for (const json& k : Arr(a, "events")) {
        Event e;
        std::string name = Str(k, "name");
        // Points at the event data, which is held by unique_ptr and so doesn't move when the list
        // grows. The pointer is good for as long as the skeleton data lives.
        e.data = d.FindEvent(name);
        if (!e.data) Fail("animation \"" + anim.name + "\": unknown event \"" + name + "\"");
        e.time = Num(k, "time", 0);
        // Fields missing from the key take the event's declared values. The trip through float is
        // exact, since declared integers are within one million.
        e.intValue = static_cast<int>(Num(k, "int", static_cast<float>(e.data->intValue)));
        e.floatValue = Num(k, "float", e.data->floatValue);
        e.stringValue = Str(k, "string", e.data->stringValue);
        anim.events.push_back(std::move(e));
    }
}

// Turns slot offsets into a full list of slot indices, back to front. With slots 0 to 3 and slot 0
// offset by 2, position 2 is filled first, giving -1, -1, 0, -1. The unmoved slots 1, 2 and 3 then
// fill the gaps, giving 1, 2, 0, 3.
void ReadDrawOrder(const json& a, const SkeletonData& d, Animation& anim) {
    for (const json& k : Arr(a, "drawOrder")) {
        DrawOrderKey key;
        key.time = Num(k, "time", 0);
        const json& offsets = Arr(k, "offsets");
        // A key without offsets is still added, with its order left empty.
        if (!offsets.empty()) {
            // Each listed slot moves by its offset; the others keep their relative order.
            int n = static_cast<int>(d.slots.size());
            // -1 marks a position that no slot has taken yet.
            std::vector<int> order(static_cast<size_t>(n), -1), rest;
            std::vector<bool> moved(static_cast<size_t>(n), false);
            for (const json& o : offsets) {
                int slot = d.FindSlotIndex(Str(o, "slot"));
                // Offsets count from the slot's set-up position, not from the order of the
                // previous key.
                int to = slot + static_cast<int>(Num(o, "offset", 0));
                // The range tests must come before the array access. The last test rejects two
                // slots sent to the same position.
                if (slot < 0 || to < 0 || to >= n || order[static_cast<size_t>(to)] >= 0)
                    Fail("animation \"" + anim.name + "\": bad draw order offset");
                order[static_cast<size_t>(to)] = slot;
                moved[static_cast<size_t>(slot)] = true;
            }
            for (int s = 0; s < n; ++s)
                if (!moved[static_cast<size_t>(s)]) rest.push_back(s);
            size_t r = 0;
            // Visits positions from first to last and rest is in ascending order, which is what
            // keeps the unmoved slots in sequence.
            for (int& o : order)
                if (o < 0) o = rest[r++];
            key.order = std::move(order);
        }
        anim.drawOrder.push_back(std::move(key));
    }
}

void ReadAnimations(const json& j, SkeletonData& d) {
    for (const auto& [name, a] : Obj(j, "animations").items()) {
        if (!a.is_object()) Fail("animation \"" + name + "\" must be an object");
        auto anim = std::make_unique<Animation>();
        anim->name = name;
        anim->duration = Num(a, "duration", 0);
        ReadBoneTimelines(a, d, *anim);
        ReadSlotTimelines(a, d, *anim);
        // Event keys look up declared events by name, so ReadEvents must have run before this.
        ReadEventKeys(a, d, *anim);
        ReadDrawOrder(a, d, *anim);
        // Runs once all timelines, events and draw order keys are in place, and before the
        // animation joins the shared data.
        anim->Finish();
        d.animations.push_back(std::move(anim));
    }
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(const json& j, const std::string& name) {
    if (!j.is_object()) Fail("the document must be an object");
    auto d = std::make_shared<SkeletonData>();
    const json& head = Obj(j, "skeleton");
    // The name in the document wins; otherwise the caller's is used, which for a loaded file is
    // its name without the extension.
    d->name = Str(head, "name", name);
    d->width = Num(head, "width", 0);
    d->height = Num(head, "height", 0);
    ReadBones(j, *d);
    ReadSlots(j, *d);
    ReadSkins(j, *d);
    // Guarantees a default skin, even an empty one, so the attachment fallback has somewhere to
    // look. It goes to the front of the list.
    if (!d->defaultSkin) {
        d->defaultSkin = std::make_shared<Skin>("default");
        d->skins.insert(d->skins.begin(), d->defaultSkin);
    }
    ReadEvents(j, *d);
    ReadAnimations(j, *d);
    return d;
}

}  // namespace engine
