/*
 * Gives the program one static event per announcement, each paired with a static Raise_ function
 * that passes its arguments on unchanged. A sender calls the Raise_ function, while a listener
 * subscribes to the event member itself. The event's type fixes the arguments both sides use, so a
 * handler of another shape does not fit. The class itself stores no payload and no last value;
 * what a handler needs beyond the arguments it must get elsewhere.
 */
#pragma once
// The application-wide hub of named events. Links, decoders, updaters, the port panel and the
// screens announce things by raising an event and hear of them by subscribing a handler; none of
// them holds a reference to another for this. Handlers run synchronously on the main thread,
// inside the raise, in subscription order. A subscription lasts as long as the EventSubscription
// returned by add(): components keep theirs in an EventSubscriptions member and clear it when
// they are disabled, so no handler outlives its component.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/services/BeginDragState.h"
#include "engine/core/HubEvent.h"

// The handler shapes of the hub's events.
using OnEvent = HubEvent<>;
using OnDataEvent = HubEvent<const std::vector<std::uint8_t>&>;
using OnEventInt = HubEvent<int>;
using OnBoolEvent = HubEvent<bool>;
using OnEventBoolState = HubEvent<bool, BeginDragState>;
using OnSerialPortStringDataEvent = HubEvent<const std::string&>;

// A new event needs two entries here: a member of the fitting handler shape and a Raise_ function
// with the same parameters. Static inline members have a single definition across all source files
// that include this header, which is what lets a raise in one file reach a handler subscribed in
// another.
class EventManager {
public:
    // No instance can be made; the events belong to the program, not to an object.
    EventManager() = delete;

    // The text given to each event repeats its member name, so renaming a member means changing
    // both.
    static inline OnEvent OnSerialPortConnectButtonClicked{"OnSerialPortConnectButtonClicked"};
    static inline OnEvent OnDeviceConnected{"OnDeviceConnected"};
    static inline OnEvent OnDeviceDisconnected{"OnDeviceDisconnected"};
    static inline OnEvent OnDataOrProgramSentSuccessfully{"OnDataOrProgramSentSuccessfully"};
    static inline OnEvent OnDataOrProgramUnsuccessfullSend{"OnDataOrProgramUnsuccessfullSend"};
    // Easily confused with OnStartLiveReadings and OnStopLiveReadings further down. They are
    // separate events of the same shape, so subscribing to the wrong pair compiles and simply
    // hears other raises.
    static inline OnEvent OnLiveReadingsStarted{"OnLiveReadingsStarted"};
    static inline OnEvent OnLiveReadingsStopped{"OnLiveReadingsStopped"};
    static inline OnEvent OnNicknameButtonChange{"OnNicknameButtonChange"};
    // The text arrives by const reference to the raiser's string. A handler that needs it after
    // returning must take a copy.
    static inline OnSerialPortStringDataEvent OnSerialPortStringDataWrite{"OnSerialPortStringDataWrite"};
    // Independent of OnESP32SendProgramEvent: raising one does not raise the other.
    static inline OnEvent OnSendProgramEvent{"OnSendProgramEvent"};
    // Carries the bytes by const reference, so the same copying rule applies as for the text
    // event. The ESP32 counterpart below has no argument, and its handlers must read their data
    // from somewhere else.
    static inline OnDataEvent OnLiveDataWrite{"OnLiveDataWrite"};
    static inline OnEvent OnLiveDataWriteESP32{"OnLiveDataWriteESP32"};
    static inline OnEvent OnLiveDataAnalyzedESP32{"OnLiveDataAnalyzedESP32"};
    static inline OnEvent OnESP32SendProgramEvent{"OnESP32SendProgramEvent"};
    static inline OnEvent OnESP32ReceiveProgram{"OnESP32ReceiveProgram"};
    static inline OnEvent OnAskForLiveReadings{"OnAskForLiveReadings"};
    // Separate from OnDevice_CantConnect; a listener interested in both must subscribe twice.
    static inline OnEvent OnSerialPortCantConnect{"OnSerialPortCantConnect"};
    static inline OnEvent OnLiveReadingsAnalyzed{"OnLiveReadingsAnalyzed"};
    static inline OnEvent OnInternalProximitySensorChanged{"OnInternalProximitySensorChanged"};
    static inline OnEvent OnPlayVYNProgramPressed{"OnPlayVYNProgramPressed"};
    static inline OnEvent OnStopVYNProgramPressed{"OnStopVYNProgramPressed"};
    // The only event here that carries a single bool, so one handler serves both the true and the
    // false case.
    static inline OnBoolEvent OnVYNProgramIsPlaying{"OnVYNProgramIsPlaying"};
    // Changed and Asked belong with ManualStepsAndDegreesReceived, which stands at the end of the
    // list and lacks the "On" prefix. None of the three carries the values.
    static inline OnEvent OnManualStepsAndDegreesChanged{"OnManualStepsAndDegreesChanged"};
    static inline OnEvent OnManualStepsAndDegreesAsked{"OnManualStepsAndDegreesAsked"};
    static inline OnEvent OnUSB_InitialiseConnection{"OnUSB_InitialiseConnection"};
    static inline OnEvent OnUSB_InitialiseHeartBeat{"OnUSB_InitialiseHeartBeat"};
    static inline OnEvent OnWhoAmI_Received{"OnWhoAmI_Received"};
    static inline OnEvent OnUSB_StopHeartBeat{"OnUSB_StopHeartBeat"};
    static inline OnEvent OnQVTType_Received{"OnQVTType_Received"};
    static inline OnEvent OnHWVersion_Received{"OnHWVersion_Received"};
    static inline OnEvent OnDevice_UpdateExists{"OnDevice_UpdateExists"};
    // The firmware events from here to the percentage have a second set with ESP32 in the name.
    // The sets are not linked, so a display that follows both kinds of update needs handlers on
    // both.
    static inline OnEvent OnFWUpdateExists{"OnFWUpdateExists"};
    static inline OnEvent OnFWUpdateBegin{"OnFWUpdateBegin"};
    static inline OnEvent OnFWUpdateRunning{"OnFWUpdateRunning"};
    static inline OnEvent OnFWUpdateFinished{"OnFWUpdateFinished"};
    // The int is handed on as raised; nothing here limits it to 0 to 100.
    static inline OnEventInt OnFWUpdatePercentageChanged{"OnFWUpdatePercentageChanged"};
    static inline OnEvent OnESP32FWUpdateExists{"OnESP32FWUpdateExists"};
    static inline OnEvent OnESP32FWUpdateBegin{"OnESP32FWUpdateBegin"};
    static inline OnEvent OnESP32FWUpdateRunning{"OnESP32FWUpdateRunning"};
    static inline OnEvent OnESP32FWUpdateFinished{"OnESP32FWUpdateFinished"};
    static inline OnEventInt OnESP32FWUpdatePercentageChanged{"OnESP32FWUpdatePercentageChanged"};
    static inline OnEvent OnStartLiveReadings{"OnStartLiveReadings"};
    static inline OnEvent OnStopLiveReadings{"OnStopLiveReadings"};
    static inline OnEvent OnDevice_CantConnect{"OnDevice_CantConnect"};
    static inline OnEvent OnManualProgram_Received{"OnManualProgram_Received"};
    static inline OnEvent OnBatteryPercentage_Received{"OnBatteryPercentage_Received"};
    // Has the same shape as OnLiveDataWrite, so the compiler cannot tell a handler put on the
    // wrong one of the two.
    static inline OnDataEvent OnDataRetrieved{"OnDataRetrieved"};
    static inline OnEvent OnEraserPressed{"OnEraserPressed"};
    static inline OnEvent OnReceiveProgramRequest{"OnReceiveProgramRequest"};
    static inline OnEvent OnSimulatorOpen{"OnSimulatorOpen"};
    static inline OnEvent OnSimulatorClose{"OnSimulatorClose"};
    static inline OnEvent OnSendConfiguration{"OnSendConfiguration"};
    static inline OnEvent OnGenerateProgram{"OnGenerateProgram"};
    static inline OnEvent on_settings_panel_open{"on_settings_panel_open"};
    // Handlers take two arguments, the bool first and the BeginDragState second.
    static inline OnEventBoolState OnSimulatorBlockDragEnded{"OnSimulatorBlockDragEnded"};
    static inline OnEvent ManualStepsAndDegreesReceived{"ManualStepsAndDegreesReceived"};

    // Each function below returns only after the handlers have run, so a slow handler holds up the
    // sender. A handler that raises another event runs that event's handlers to the end before its
    // own raise goes on.
    static void Raise_OnSerialPortConnectButtonClicked() { OnSerialPortConnectButtonClicked.raise(); }
    static void Raise_OnDeviceConnected() { OnDeviceConnected.raise(); }
    static void Raise_OnDeviceDisconnected() { OnDeviceDisconnected.raise(); }
    static void Raise_OnDataOrProgramSentSuccessfully() { OnDataOrProgramSentSuccessfully.raise(); }
    static void Raise_OnDataOrProgramUnsuccessfullSend() { OnDataOrProgramUnsuccessfullSend.raise(); }
    // The function says "Reading" where the event says "Readings"; the stop function below differs
    // in the same way.
    static void Raise_OnLiveReadingStarted() { OnLiveReadingsStarted.raise(); }
    static void Raise_OnLiveReadingStopped() { OnLiveReadingsStopped.raise(); }
    static void Raise_OnNicknameButtonChange() { OnNicknameButtonChange.raise(); }
    // Raises OnSerialPortStringDataWrite; the function name leaves out "String".
    static void Raise_OnSerialPortDataWrite(const std::string& strValue) { OnSerialPortStringDataWrite.raise(strValue); }
    // Raises OnSendProgramEvent, whose name ends in "Event"; the ESP32 send function follows the
    // same pattern.
    static void Raise_OnSendProgram() { OnSendProgramEvent.raise(); }
    static void Raise_OnLiveDataWrite(const std::vector<std::uint8_t>& bytesArray) { OnLiveDataWrite.raise(bytesArray); }
    static void Raise_OnLiveDataWriteESP32() { OnLiveDataWriteESP32.raise(); }
    static void Raise_OnLiveDataAnalyzedESP32() { OnLiveDataAnalyzedESP32.raise(); }
    static void Raise_OnESP32SendProgram() { OnESP32SendProgramEvent.raise(); }
    static void Raise_OnESP32ReceiveProgram() { OnESP32ReceiveProgram.raise(); }
    static void Raise_OnAskForLiveReadings() { OnAskForLiveReadings.raise(); }
    static void Raise_OnSerialPortCantConnect() { OnSerialPortCantConnect.raise(); }
    static void Raise_OnLiveReadingsAnalyzed() { OnLiveReadingsAnalyzed.raise(); }
    static void Raise_OnInternalProximitySensorChanged() { OnInternalProximitySensorChanged.raise(); }
    static void Raise_OnPlayVYNProgramPressed() { OnPlayVYNProgramPressed.raise(); }
    static void Raise_OnStopVYNProgramPressed() { OnStopVYNProgramPressed.raise(); }
    static void Raise_OnVYNProgramIsPlaying(bool boolValue) { OnVYNProgramIsPlaying.raise(boolValue); }
    static void Raise_OnManualStepsAndDegreesChanged() { OnManualStepsAndDegreesChanged.raise(); }
    static void Raise_OnManualStepsAndDegreesAsked() { OnManualStepsAndDegreesAsked.raise(); }
    static void Raise_OnUSB_InitialiseConnection() { OnUSB_InitialiseConnection.raise(); }
    static void Raise_OnUSB_InitialiseHeartBeat() { OnUSB_InitialiseHeartBeat.raise(); }
    // The function name drops the event's underscore, as do those for the device that cannot
    // connect, the manual program and the battery percentage. Search for the member name as well
    // when tracing who raises an event.
    static void Raise_OnWhoAmIReceived() { OnWhoAmI_Received.raise(); }
    static void Raise_OnUSB_StopHeartBeat() { OnUSB_StopHeartBeat.raise(); }
    static void Raise_OnQVTType_Received() { OnQVTType_Received.raise(); }
    static void Raise_OnHWVersion_Received() { OnHWVersion_Received.raise(); }
    static void Raise_OnDevice_UpdateExists() { OnDevice_UpdateExists.raise(); }
    static void Raise_OnFWUpdateExists() { OnFWUpdateExists.raise(); }
    static void Raise_OnFWUpdateBegin() { OnFWUpdateBegin.raise(); }
    static void Raise_OnFWUpdateRunning() { OnFWUpdateRunning.raise(); }
    static void Raise_OnFWUpdateFinished() { OnFWUpdateFinished.raise(); }
    static void Raise_OnFWUpdatePercentageChanged(int value) { OnFWUpdatePercentageChanged.raise(value); }
    static void Raise_OnESP32FWUpdateExists() { OnESP32FWUpdateExists.raise(); }
    static void Raise_OnESP32FWUpdateBegin() { OnESP32FWUpdateBegin.raise(); }
    static void Raise_OnESP32FWUpdateRunning() { OnESP32FWUpdateRunning.raise(); }
    static void Raise_OnESP32FWUpdateFinished() { OnESP32FWUpdateFinished.raise(); }
    static void Raise_OnESP32FWUpdatePercentageChanged(int value) { OnESP32FWUpdatePercentageChanged.raise(value); }
    static void Raise_OnStartLiveReadings() { OnStartLiveReadings.raise(); }
    static void Raise_OnStopLiveReadings() { OnStopLiveReadings.raise(); }
    static void Raise_OnDeviceCantConnect() { OnDevice_CantConnect.raise(); }
    static void Raise_OnManualProgramReceived() { OnManualProgram_Received.raise(); }
    static void Raise_OnBatteryPercentageReceived() { OnBatteryPercentage_Received.raise(); }
    static void Raise_OnDataRetrieved(const std::vector<std::uint8_t>& bytesArray) { OnDataRetrieved.raise(bytesArray); }
    static void Raise_OnEraserPressed() { OnEraserPressed.raise(); }
    static void Raise_OnReceiveProgramRequest() { OnReceiveProgramRequest.raise(); }
    static void Raise_OnSimulatorOpen() { OnSimulatorOpen.raise(); }
    static void Raise_OnSimulatorClose() { OnSimulatorClose.raise(); }
    static void Raise_OnSendConfiguration() { OnSendConfiguration.raise(); }
    static void Raise_OnGenerateProgram() { OnGenerateProgram.raise(); }
    // The event is in lower case, unlike its neighbours.
    static void Raise_On_Settings_Panel_Open() { on_settings_panel_open.raise(); }
    // Both arguments go on in the order of OnEventBoolState.
    static void Raise_OnSimulatorBlockDragEnded(bool value, BeginDragState beginState) { OnSimulatorBlockDragEnded.raise(value, beginState); }
    static void Raise_ManualStepsAndDegreesReceived() { ManualStepsAndDegreesReceived.raise(); }
};
