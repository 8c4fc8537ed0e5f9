/*
 * Lists the panel, communication and screen fields by name for a field visitor, each list once in
 * a template that the const and non-const wrappers share. The visitor receives the fields in list
 * order with their names; number fields go through Field and the description through Text.
 */
#include "project/settings_fields.h"

namespace kelvo {
namespace {

// Each list once, for const settings and changeable ones alike.

template <class Visitor, class Panel>
void PanelFields(Visitor& v, Panel& p) {
    v.Field("password", p.password);
    v.Field("initialScreen", p.initialScreen);
    v.Field("plcStation", p.plcStation);
    v.Field("controlRegisterAddress", p.controlRegisterAddress);
    v.Field("controlRegisterArea", p.controlRegisterArea);
    v.Field("screenSaverScreen", p.screenSaverScreen);
    v.Field("screenSaverDelay", p.screenSaverDelay);
    v.Field("panelFlags", p.panelFlags);
    v.Field("screenSaverAction", p.screenSaverAction);
}

template <class Visitor, class Comm>
void CommFields(Visitor& v, Comm& c) {
    v.Field("baudIndex", c.baudIndex);
    v.Field("dataBitsIndex", c.dataBitsIndex);
    v.Field("stopBitsIndex", c.stopBitsIndex);
    v.Field("parityIndex", c.parityIndex);
    v.Field("commStation", c.commStation);
    v.Field("commOption", c.commOption);
    v.Field("replyTimeout", c.replyTimeout);
}

template <class Visitor, class Screen>
void ScreenFields(Visitor& v, Screen& s) {
    v.Field("number", s.number);
    v.Text("description", s.description);
    v.Field("upTarget", s.upTarget);
    v.Field("downTarget", s.downTarget);
}

}  // namespace

// With a non-const PanelSettings the template passes changeable references, which the FieldVisitor
// receives.
void VisitPanelFields(FieldVisitor& v, PanelSettings& p) { PanelFields(v, p); }

// With a const PanelSettings the same list hands const references to the ConstFieldVisitor, so the
// two field orders cannot drift apart.
void VisitPanelFields(ConstFieldVisitor& v, const PanelSettings& p) { PanelFields(v, p); }

void VisitCommFields(FieldVisitor& v, CommSettings& c) { CommFields(v, c); }

void VisitCommFields(ConstFieldVisitor& v, const CommSettings& c) { CommFields(v, c); }

void VisitScreenFields(FieldVisitor& v, CMainView& s) { ScreenFields(v, s); }

void VisitScreenFields(ConstFieldVisitor& v, const CMainView& s) { ScreenFields(v, s); }

}  // namespace kelvo
