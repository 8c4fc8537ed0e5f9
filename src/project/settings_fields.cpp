#include "project/settings_fields.h"

namespace kelvo {

void VisitPanelFields(FieldVisitor& v, PanelSettings& p) {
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

void VisitCommFields(FieldVisitor& v, CommSettings& c) {
    v.Field("baudIndex", c.baudIndex);
    v.Field("dataBitsIndex", c.dataBitsIndex);
    v.Field("stopBitsIndex", c.stopBitsIndex);
    v.Field("parityIndex", c.parityIndex);
    v.Field("commStation", c.commStation);
    v.Field("commOption", c.commOption);
    v.Field("replyTimeout", c.replyTimeout);
}

void VisitScreenFields(FieldVisitor& v, CMainView& s) {
    v.Field("number", s.number);
    v.Text("description", s.description);
    v.Field("upTarget", s.upTarget);
    v.Field("downTarget", s.downTarget);
}

}  // namespace kelvo
