/*
 * Runs ticket booking from the partner's handshake to the payment page. Each control handler sends
 * a TicketsApi request through Send, and the answer returns as a TicketsApi event connected in
 * OnEnable. The choices on page 1 narrow cinemaList down to one show, whose seats fill
 * seatDataGrid. SeatScroller draws that grid, and its SeatPrefab cells report taps back through
 * AddOrRemoveSeat. Page 3 then chains hold, record of the hold and order, each sent from the
 * previous step's answer. selectedSeatList points into seatDataGrid, so it has to be emptied
 * before the grid is cleared or replaced.
 */
#include "tickets/screens/TicketsManager.h"

#include "frontend/Showing.h"
#include "frontend/menu/GUIManager.h"
#include "platform/core/Strings.h"
#include "platform/scene/Registration.h"
#include "platform/services/Device.h"
#include "platform/storage/Pref.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Settings.h"
#include "platform/text/Localisation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/controls/DropDown.h"
#include "platform/ui/controls/TextField.h"
#include "tickets/api/TicketsApi.h"

namespace korvane {
namespace {

using Localisation::Translate;
using SeatData = BookingInterface::SeatData;

// Read once in OnStart to prefill the payment form, and written by Pay after its check of both
// fields has passed.
const Pref<std::string> payMobile{std::string(TicketsManager::kMobileKey)};
const Pref<std::string> payEmail{std::string(TicketsManager::kEmailKey)};

// Null is accepted here and in the helpers below, so a reference that is not set in the scene is
// passed over.
void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetInteractable(const Ref<DropDown>& dropDown, bool on) {
    if (dropDown) dropDown->interactable = on;
}

/// Entry 0 is "None"; later entries stand for the elements of a list.
int Chosen(const Ref<DropDown>& dropDown) { return dropDown ? dropDown->value : 0; }

// Sets the value alone; the options stay until SetOptions replaces them.
void SetNone(const Ref<DropDown>& dropDown) {
    if (dropDown) dropDown->value = 0;
}

}  // namespace

// The four list handlers, such as OnCitySelect, are not among the operations; OnEnable connects
// them in code.
KORVANE_COMPONENT(SeatPrefab, FIELDS(seatImage, rowText), OPERATIONS(SeatClicked));
KORVANE_COMPONENT(SeatScroller, FIELDS(ScrollContent, ScrollItem, rowTitleItem));
KORVANE_COMPONENT(TicketsManager,
                  FIELDS(menuEntry, ticketsButtonMain, ticketsPanel, bookingPage, cityDropDown, cinemaDropDown,
                         dateDropDown, timeDropDown, seatsButton, errorPanel, dataPanel, loadingPanel2, errorPanel2,
                         errorText2, proceedButtonText, loadingPanel3, errorPanel3, dataPanel3, errorText, webViewPanel,
                         errorText3, mobileField, emailField),
                  OPERATIONS(OpenTicketsMenu, GoToSeatSelection, GoToProceedPayment, PayWithCreditCard, PayWithJazzCash,
                             CloseTicketsMenu, CloseWebView, OnGetMoviesFailed, OnGetSeatsComplete, OnGetSeatsFailed,
                             OnPageThreeFailed));

// The seat cells.

void SeatPrefab::AssignRowTitle(const std::string& index) {
    if (rowText) rowText->text = ToUpper(index);
}

// A cell starts unpicked whatever it showed before, which matches the emptied selectedSeatList at
// the time the grid is drawn.
void SeatPrefab::AssignSeatData(SeatData sData) {
    seatData = std::move(sData);
    selected = false;
    SetImageColor();
}

// Taken is red, free is green, and free and picked is purple. Any other state is fully
// transparent, so a gap in the plan still fills its place in the layout and the seats after it
// keep their columns.
void SeatPrefab::SetImageColor() {
    if (!seatImage) return;
    switch (seatData.inGameSeatStatus) {
        case BookingInterface::kTaken: seatImage->color = {1, 0, 0, 1}; break;
        case BookingInterface::kFree:
            seatImage->color = selected ? Color{128 / 255.f, 0, 128 / 255.f, 1} : Color{0, 1, 0, 1};
            break;
        default: seatImage->color = {0, 0, 0, 0};
    }
}

// ButtonClick runs for every tap, also on a gap or a taken seat; only a free seat goes on to
// change. A title cell keeps the default state kNoSeat, so it stops at the same test.
void SeatPrefab::SeatClicked() {
    if (const Ref<GUIManager> menu = GUIManager::Instance()) menu->ButtonClick();
    if (seatData.inGameSeatStatus != BookingInterface::kFree || !seatImage) return;
    // The flag flips first because both calls below read it: the colour shows the new state, and
    // the manager is told to add or to remove by it.
    selected = !selected;
    SetImageColor();
    AddRemoveToList();
}

void SeatPrefab::AddRemoveToList() {
    if (const Ref<TicketsManager> tickets = TicketsManager::Instance()) tickets->AddOrRemoveSeat(seatData, selected);
}

// The grid view.

void SeatScroller::ClearScrollView() {
    // The objects go before the references to them. populateScrollView only appends, so without
    // this step a second plan would be laid out behind the first.
    for (const Ref<SeatPrefab>& cell : scrollItems) {
        if (cell) cell->Object().Destroy();
    }
    scrollItems.clear();
}

// Reads the manager's seatDataGrid, which must already hold `height` rows of at least `width`
// cells, since the indexing below is unchecked. PopulateSeatsGrid refuses a row narrower than the
// first, and the caller passes the first row's size as the width.
void SeatScroller::populateScrollView(int width, int height) {
    const Ref<TicketsManager> tickets = Object().Get<TicketsManager>();
    if (!tickets || !ScrollContent) return;
    // One column more than the seats, for the title. A plan 3 wide and 2 high gets 4 columns and 8
    // cells.
    if (const Ref<GridLayout> grid = ScrollContent->Get<GridLayout>()) grid->columns = width + 1;
    for (int r = 0; r < height; ++r) {
        // Index -1 is the title cell. The cells are spawned row by row because the layout is given
        // only a column count, so the order of spawning decides where each one lands.
        for (int i = -1; i < width; ++i) {
            SceneObject& made = Spawn(i < 0 ? rowTitleItem : ScrollItem, ScrollContent);
            made.SetLocalScale(Vec3(1));
            const Ref<SeatPrefab> cell = made.Get<SeatPrefab>();
            if (!cell) continue;
            if (i < 0) {
                // A row without a named seat gets an empty title, yet its cell is still made;
                // leaving it out would shift the later cells by one.
                cell->AssignRowTitle(GetValidRowName(tickets->seatDataGrid, size_t(r)));
            } else {
                cell->AssignSeatData(tickets->seatDataGrid[size_t(r)][size_t(i)]);
            }
            scrollItems.push_back(cell);
        }
    }
}

// The panel.

void TicketsManager::OnCreate() { instance = this; }

// Brings the panel to its resting state and starts the handshake. The button stays hidden until
// HandleOnHandShakeComplete shows it, so without a host in the settings it never appears.
void TicketsManager::OnStart() {
    Show(ticketsPanel, false);
    Show(seatsButton, false);
    Show(webViewPanel, false);
    Show(ticketsButtonMain, false);  // until the partner names a movie
    SetProceedCaption();
    Show(errorText, false);
    if (mobileField) mobileField->text = payMobile.Get();
    if (emailField) emailField->text = payEmail.Get();
    // With an empty list only "None" is left in each control, so ShowNothing below finds no choice
    // and locks the cinema, date and time.
    for (const Ref<DropDown>& dropDown : {cityDropDown, cinemaDropDown, dateDropDown, timeDropDown}) {
        if (dropDown) SetOptions(*dropDown, {});
    }
    ShowNothing();
    if (!Settings::Text("tickets.apiHost").empty()) Send(citiesRequest, TicketsApi::Api().StartHandshake());
}

// Worked out anew each frame, so the entry follows the main menu and the panel without either
// having to report a change.
void TicketsManager::OnFrame() {
    if (!menuEntry) return;
    const Ref<GUIManager> menu = GUIManager::Instance();
    menuEntry->SetActive(menu && IsOpen(menu->mainGui) && !IsOpen(ticketsPanel));
}

// Connects the TicketsApi events and the four lists. OnDisable has to name the same events: one
// added here alone would stay connected to a disabled panel.
void TicketsManager::OnEnable() {
    using Api = TicketsApi;
    Api::onHandShakeComplete.Connect(*this, &TicketsManager::HandleOnHandShakeComplete);
    Api::getCityComplete.Connect(*this, &TicketsManager::OnGetCitiesComplete);
    Api::getCityFailed.Connect(*this, &TicketsManager::OnGetCitiesFailed);
    Api::getMoviesComplete.Connect(*this, &TicketsManager::OnGetMoviesComplete);
    Api::getMoviesFailed.Connect(*this, &TicketsManager::OnGetMoviesFailed);
    Api::getSeatsComplete.Connect(*this, &TicketsManager::OnGetSeatsComplete);
    Api::getSeatsFailed.Connect(*this, &TicketsManager::OnGetSeatsFailed);
    Api::getHoldSeatsComplete.Connect(*this, &TicketsManager::OnHoldSeatsComplete);
    Api::getEnterHoldSeatsComplete.Connect(*this, &TicketsManager::OnEnterHoldSeatsComplete);
    Api::postPlaceInitialOrderComplete.Connect(*this, &TicketsManager::OnPlaceInitialOrderComplete);
    for (Api::Event* failed :
         {&Api::getHoldSeatsFailed, &Api::getEnterHoldSeatsFailed, &Api::postPlaceInitialOrderFailed})
        failed->Connect(*this, &TicketsManager::OnPageThreeFailed);
    // A failed handshake leaves the button hidden; there is nothing to show.
    const std::pair<Ref<DropDown>, void (TicketsManager::*)()> choices[] = {
        {cityDropDown, &TicketsManager::OnCitySelect},
        {cinemaDropDown, &TicketsManager::OnCinemaSelect},
        {dateDropDown, &TicketsManager::OnDateSelect},
        {timeDropDown, &TicketsManager::OnTimeSelect}};
    for (const auto& [dropDown, handler] : choices) {
        // The new value is ignored; the handlers read the controls again through Chosen, as they
        // depend on more than one list.
        if (dropDown) dropDown->changed.Connect(*this, [this, handler](int) { (this->*handler)(); });
    }
}

void TicketsManager::OnDisable() {
    using Api = TicketsApi;
    for (Api::Event* event :
         {&Api::onHandShakeComplete, &Api::getCityComplete, &Api::getCityFailed, &Api::getMoviesComplete,
          &Api::getMoviesFailed, &Api::getSeatsComplete, &Api::getSeatsFailed, &Api::getHoldSeatsComplete,
          &Api::getHoldSeatsFailed, &Api::getEnterHoldSeatsComplete, &Api::getEnterHoldSeatsFailed,
          &Api::postPlaceInitialOrderComplete, &Api::postPlaceInitialOrderFailed})
        event->Disconnect(*this);
    for (const Ref<DropDown>& dropDown : {cityDropDown, cinemaDropDown, dateDropDown, timeDropDown}) {
        if (dropDown) dropDown->changed.Disconnect(*this);
    }
}

// The hold, its record and the order share holdRequest, so stopping that one slot ends whichever
// of the three is under way. The handshake and the city list share citiesRequest in the same way.
void TicketsManager::Send(RunningRoutine& slot, Routine request) {
    slot.Stop();
    slot = TicketsApi::Api().Start(std::move(request));
}

// Puts "None" in front, so option n stands for element n - 1 of the list behind it; with two names
// the values are 0 to 2. Code must test for value 0 and not for the text, which is translated.
void TicketsManager::SetOptions(DropDown& dropDown, std::vector<std::string> names) {
    List<std::string> options;
    options.push_back(Translate("None"));
    for (std::string& name : names) options.push_back(std::move(name));
    dropDown.options = std::move(options);
    // A shorter list can leave the old value past its end; it falls back to "None". A value that
    // still fits is kept, so callers that change what the options mean also call SetNone.
    if (dropDown.value >= std::ssize(dropDown.options)) dropDown.value = 0;
}

// With three seats picked the caption ends in "(3)"; with none it is plain and half transparent.
// The fading is only a look: GoToProceedPayment itself refuses an empty selection.
void TicketsManager::SetProceedCaption() {
    if (!proceedButtonText) return;
    const std::string caption = Translate("Proceed To Payment");
    proceedButtonText->text =
        selectedSeatList.empty() ? caption : fmt::format("{} ({})", caption, selectedSeatList.size());
    proceedButtonText->color = {0, 0, 0, selectedSeatList.empty() ? 0.5f : 1.f};
}

// Pages count from 1 while bookingPage counts from 0, so page 2 shows bookingPage[1] and hides the
// others. The payment form's error is hidden on every change of page.
void TicketsManager::OpenBookingPage(int pageNumber) {
    Show(errorText, false);
    for (int page = 0; page < std::ssize(bookingPage); ++page) Show(bookingPage[page], page == pageNumber - 1);
}

// Each list is unlocked only if the one before it has a choice. With a city and a cinema but no
// date, the cinema and date lists are open and the time list is locked.
void TicketsManager::ShowNothing() {
    Show(errorPanel, false);
    Show(dataPanel, true);
    SetInteractable(cinemaDropDown, Chosen(cityDropDown) != 0);
    SetInteractable(dateDropDown, Chosen(cinemaDropDown) != 0);
    SetInteractable(timeDropDown, Chosen(dateDropDown) != 0);
}

// Locks everything below the city while its cinemas are on the way, since the lists still show the
// previous city's entries.
void TicketsManager::ShowLoading() {
    Show(errorPanel, false);
    for (const Ref<DropDown>& dropDown : {cinemaDropDown, dateDropDown, timeDropDown}) SetInteractable(dropDown, false);
}

void TicketsManager::ShowError() { Show(errorPanel, true); }

void TicketsManager::ShowData() {
    Show(errorPanel, false);
    // The player may have gone back to "None" while the request ran, which does not stop it; the
    // cinema list then stays locked. Dates and times wait for OnCinemaSelect and OnDateSelect.
    if (Chosen(cityDropDown) != 0) SetInteractable(cinemaDropDown, true);
}

void TicketsManager::CheckSeatsButtonCondition() {
    Show(seatsButton, Chosen(cityDropDown) && Chosen(cinemaDropDown) && Chosen(dateDropDown) && Chosen(timeDropDown));
}

// The handshake and the lists of page 1.

void TicketsManager::HandleOnHandShakeComplete(const std::string& responce) {
    // An unreadable answer and the partner's "no movie" value end alike: the button stays hidden
    // and no cities are asked for. The movie id is stored before the city request is sent.
    const auto movieId = ReadMovieId(responce);
    if (!movieId || *movieId == TicketsApi::kNoMovie) return;
    TicketsApi::Api().movieId = *movieId;
    Show(ticketsButtonMain, true);
    Send(citiesRequest, TicketsApi::Api().GetCityForTickets());
}

void TicketsManager::OnGetCitiesComplete(const std::string& response) {
    cityList.clear();
    std::vector<std::string> names;
    if (auto cities = ReadCities(response)) {
        cityList = std::move(*cities);
        for (const auto& city : cityList) names.push_back(city.name);
    }
    // An answer that cannot be read leaves cityList empty too, so both cases take the failure
    // path. The names are in cityList's order, which OnCitySelect relies on for its index.
    if (cityList.empty()) return OnGetCitiesFailed("");
    SetOptions(*cityDropDown, std::move(names));
}

void TicketsManager::OnGetCitiesFailed(const std::string& /*error*/) {
    cityList.clear();
    SetOptions(*cityDropDown, {});
    Show(ticketsButtonMain, false);
    if (IsOpen(ticketsPanel)) ShowError();
}

void TicketsManager::OpenTicketsMenu() {
    SetProceedCaption();
    Show(ticketsPanel, true);
    OpenBookingPage(1);
    if (Chosen(cityDropDown) == 0) ShowNothing();
}

void TicketsManager::OnCitySelect() {
    const int city = Chosen(cityDropDown);
    // The upper bound protects the index below, because cityList can be emptied by a failure
    // independently of the control's value.
    if (city == 0 || city > std::ssize(cityList)) {
        for (const Ref<DropDown>& dropDown : {cinemaDropDown, dateDropDown, timeDropDown})
            SetInteractable(dropDown, false);
    } else {
        ShowLoading();
        // A cinema, date or time of the former city must not count as chosen for the new one. With
        // all three at "None", the check at the end hides the seats button until the player has
        // chosen again.
        for (const Ref<DropDown>& dropDown : {cinemaDropDown, dateDropDown, timeDropDown}) SetNone(dropDown);
        Send(showsRequest, TicketsApi::Api().GetMoviesForTickets(cityList[size_t(city - 1)].id));
    }
    CheckSeatsButtonCondition();
}

void TicketsManager::OnGetMoviesComplete(const std::string& response) {
    auto cinemas = PopulateData(response);
    // An answer that breaks its form is handled as a failed request, so the cinemas of an earlier
    // city do not remain on offer.
    if (!cinemas) return OnGetMoviesFailed("");
    ShowData();
    cinemaList = std::move(*cinemas);
    std::vector<std::string> names;
    for (const auto& cinema : cinemaList) names.push_back(cinema.name);
    SetOptions(*cinemaDropDown, std::move(names));
}

void TicketsManager::OnGetMoviesFailed(const std::string& /*error*/) {
    cinemaList.clear();
    SetOptions(*cinemaDropDown, {});
    ShowError();
}

// Rebuilds the dates for the chosen cinema and drops the later choices. Without SetNone, a date
// value of 2 could survive and quietly mean the new cinema's second date.
void TicketsManager::OnCinemaSelect() {
    if (Chosen(cinemaDropDown) == 0 || Chosen(cinemaDropDown) > std::ssize(cinemaList)) {
        SetInteractable(dateDropDown, false);
        SetInteractable(timeDropDown, false);
    } else {
        PopulateDatesData();
        SetInteractable(dateDropDown, true);
        SetNone(dateDropDown);
        SetNone(timeDropDown);
        SetInteractable(timeDropDown, false);
    }
    CheckSeatsButtonCondition();
}

// Sorts the chosen cinema's shows by date into three parallel arrays: timesListArray,
// showTimeListArray and showTimeObjArray. Position [d][t] in each belongs to date d of datesList
// and to the same show, so an entry must be added to all three or to none. The caller has to make
// sure a cinema is chosen.
void TicketsManager::PopulateDatesData() {
    datesList.clear();
    timesListArray.clear();
    showTimeListArray.clear();
    showTimeObjArray.clear();
    const auto& cinema = cinemaList[size_t(Chosen(cinemaDropDown) - 1)];
    // A first pass over all screens collects the distinct start dates in order of appearance, so
    // the arrays can be sized before the second pass files the shows.
    for (const auto& screen : cinema.screensList) {
        for (const auto& show : screen.showsList) {
            if (std::find(datesList.begin(), datesList.end(), show.dateStart) == datesList.end())
                datesList.push_back(show.dateStart);
        }
    }
    timesListArray.resize(datesList.size());
    showTimeListArray.resize(datesList.size());
    showTimeObjArray.resize(datesList.size());
    for (size_t s = 0; s < cinema.screensList.size(); ++s) {
        for (const auto& show : cinema.screensList[s].showsList) {
            const size_t date =
                size_t(std::find(datesList.begin(), datesList.end(), show.dateStart) - datesList.begin());
            // The screen's index keeps equal times on different screens apart. Shows at "19:30" on
            // screens 0 and 1 become "19:30*0" and "19:30*1" and both stay; a second "19:30" on
            // screen 0 that day is skipped, in all three arrays.
            const std::string entry = show.showTime + "*" + std::to_string(s);
            auto& times = timesListArray[date];
            if (std::find(times.begin(), times.end(), entry) != times.end()) continue;
            times.push_back(entry);
            showTimeListArray[date].push_back(show.apiUniqueShowID);
            showTimeObjArray[date].push_back(show);
        }
    }
    SetOptions(*dateDropDown, datesList);
}

void TicketsManager::OnDateSelect() {
    if (Chosen(dateDropDown) == 0 || Chosen(dateDropDown) > std::ssize(datesList)) {
        SetInteractable(timeDropDown, false);
    } else {
        // The old time value would point at a different show under the new date, so it is dropped
        // before the times are rebuilt.
        SetNone(timeDropDown);
        SetInteractable(timeDropDown, true);
        PopulateTimesData();
    }
    CheckSeatsButtonCondition();
}

// Cuts the screen index off for display, so "19:30*1" reads "19:30". Two options can therefore
// look the same; the position tells them apart, which is why no entry may be merged or sorted
// here.
void TicketsManager::PopulateTimesData() {
    std::vector<std::string> times;
    for (const std::string& entry : timesListArray[size_t(Chosen(dateDropDown) - 1)])
        times.push_back(entry.substr(0, entry.find('*')));
    SetOptions(*timeDropDown, std::move(times));
}

void TicketsManager::OnTimeSelect() { CheckSeatsButtonCondition(); }

// Page 2: the seats.

void TicketsManager::DecodeShowTimesData() {
    const auto& cinema = cinemaList[size_t(Chosen(cinemaDropDown) - 1)];
    const size_t date = size_t(Chosen(dateDropDown) - 1), time = size_t(Chosen(timeDropDown) - 1);
    selectedCinema = std::to_string(cinema.id);
    selectedCityId = std::to_string(cinema.cityID);
    selectedShow = showTimeListArray[date][time];
    selectedShowObj = showTimeObjArray[date][time];
}

void TicketsManager::GoToSeatSelection() {
    // The date is checked before it indexes timesListArray, which PopulateDatesData gives the same
    // length as datesList. If any choice is missing or out of range, the page does not change.
    const int cinema = Chosen(cinemaDropDown), date = Chosen(dateDropDown), time = Chosen(timeDropDown);
    if (cinema < 1 || cinema > std::ssize(cinemaList) || date < 1 || date > std::ssize(datesList) || time < 1 ||
        time > std::ssize(timesListArray[size_t(date - 1)]))
        return;
    holdRequest.Stop();  // a hold of other seats that is still under way would order them
    // Emptied before seatDataGrid is cleared further down, as the list holds pointers to the
    // grid's records.
    selectedSeatList.clear();
    SetProceedCaption();
    DecodeShowTimesData();
    OpenBookingPage(2);
    Show(loadingPanel2, true);
    Show(errorPanel2, false);
    if (const Ref<SeatScroller> scroller = Object().Get<SeatScroller>()) scroller->ClearScrollView();
    seatDataGrid.clear();
    Send(seatsRequest, TicketsApi::Api().GetSeatsForTickets(selectedCinema, selectedShow));
}

// Everything of the previous plan goes first, pointers before grid, so a failure leaves no seat
// that could still be ordered.
void TicketsManager::OnGetSeatsComplete(const std::string& response) {
    dataArray.clear();
    seatPlan.clear();
    selectedSeatList.clear();
    SetProceedCaption();
    const Ref<SeatScroller> scroller = Object().Get<SeatScroller>();
    if (scroller) scroller->ClearScrollView();
    seatDataGrid.clear();
    const auto seats = ReadSeats(response);
    // An unreadable answer and a plan that cannot be laid out both give nothing here, and so share
    // one message.
    auto grid = seats ? PopulateSeatsGrid(*seats) : std::nullopt;
    Show(loadingPanel2, false);
    if (!grid) {
        if (errorText2) errorText2->SetTerm("No Seats Available!");
        Show(errorPanel2, true);
        return;
    }
    Show(errorPanel2, false);
    dataArray = seats->dataArray;
    seatPlan = seats->seatPlan;
    // The grid must be in place before the scroller runs, because populateScrollView reads it from
    // this object. front() is valid, since PopulateSeatsGrid gives nothing for a plan without a
    // row.
    seatDataGrid = std::move(*grid);
    if (scroller) scroller->populateScrollView(int(seatDataGrid.front().size()), int(seatDataGrid.size()));
}

void TicketsManager::OnGetSeatsFailed(const std::string& /*error*/) {
    if (errorText2) errorText2->SetTerm("Connection Error!");
    Show(errorPanel2, true);
    Show(loadingPanel2, false);
}

// Seats are matched by completeseatno. Adding one already held or removing one not held changes
// nothing but the refreshed caption.
void TicketsManager::AddOrRemoveSeat(const SeatData& seat, bool add) {
    const auto same = [&](const SeatData* held) { return held->completeseatno == seat.completeseatno; };
    const auto found = std::find_if(selectedSeatList.begin(), selectedSeatList.end(), same);
    if (add && found == selectedSeatList.end()) {
        // The list holds the grid's own records.
        for (const auto& row : seatDataGrid) {
            // `seat` is the cell's own copy and is gone once the cell is destroyed, so the
            // matching free record in the grid is looked up and its address kept instead.
            const auto cell = std::find_if(row.begin(), row.end(), [&](const SeatData& candidate) {
                return candidate.inGameSeatStatus == BookingInterface::kFree && same(&candidate);
            });
            if (cell != row.end()) {
                selectedSeatList.push_back(&*cell);
                break;
            }
        }
    } else if (!add && found != selectedSeatList.end()) {
        selectedSeatList.erase(found);
    }
    SetProceedCaption();
}

// Codes are joined in the order of picking, so two seats give "code1,code2". The hold, its record
// and the order all build their seat list here.
std::string TicketsManager::ReturnSeatString() const {
    std::vector<std::string> codes;
    for (const SeatData* seat : selectedSeatList) codes.push_back(seat->completeseatno);
    return Join(codes, ",");
}

// Adds up the prices as whole numbers: "500" and "750" give "1250". One price that is negative or
// does not parse makes the whole result empty, so no partial sum is charged. An empty selection
// gives "0", not an empty text.
std::string TicketsManager::ReturnSeatPrices() const {
    long long sum = 0;
    for (const SeatData* seat : selectedSeatList) {
        const auto price = ParseInt(seat->seatprice);
        if (!price || *price < 0) return {};
        sum += *price;
    }
    return std::to_string(sum);
}

// Page 3: the hold, the order and the payment form.

void TicketsManager::GoToProceedPayment() {
    if (selectedSeatList.empty()) return;
    OpenBookingPage(3);
    Show(loadingPanel3, true);
    Show(errorPanel3, false);
    Show(dataPanel3, false);
    Send(holdRequest, TicketsApi::Api().GetHoldSeatsForTickets(selectedCinema, selectedShow, ReturnSeatString()));
}

void TicketsManager::ShowPageThreeError(const std::string& message) {
    if (errorText3) errorText3->text = message;
    Show(errorPanel3, true);
    Show(dataPanel3, false);
    Show(loadingPanel3, false);
}

void TicketsManager::OnPageThreeFailed(const std::string& /*error*/) {
    ShowPageThreeError(Translate("Connection Error"));
}

void TicketsManager::OnHoldSeatsComplete(const std::string& response) {
    const auto hold = ReadHold(response);
    // The order needs both the id and the seats, so "SUCCESS" with a missing or empty id counts as
    // a failure.
    if (hold && hold->status == "SUCCESS" && hold->internalOrderId && !hold->internalOrderId->empty() &&
        !selectedSeatList.empty()) {
        internalOrderID = *hold->internalOrderId;
        Send(holdRequest, TicketsApi::Api().GetEnterHoldSeatsForTickets(
                              selectedCinema, selectedShow, ReturnSeatString(), std::to_string(selectedSeatList.size()),
                              internalOrderID, selectedShowObj.dateStart, selectedShowObj.showTime));
        return;
    }
    // The id of an earlier hold must not stay behind, or it could be sent on with other seats. The
    // partner's own message is shown only for "ERROR"; any other outcome gets the general text.
    internalOrderID.clear();
    ShowPageThreeError(hold && hold->status == "ERROR" && hold->message ? *hold->message
                                                                        : Translate("Connection Error"));
}

// The answer's content is not read; its arrival is enough to go on to the order. The selection is
// tested separately from the amount, because without seats the amount would be "0" and not empty.
void TicketsManager::OnEnterHoldSeatsComplete(const std::string& /*responce*/) {
    const std::string amount = ReturnSeatPrices();
    if (selectedSeatList.empty() || internalOrderID.empty() || amount.empty())
        return ShowPageThreeError(Translate("Connection Error"));
    Send(holdRequest, TicketsApi::Api().PostPlaceInitialOrderCoRoutine(
                          selectedCinema, selectedShow, ReturnSeatString(), std::to_string(selectedSeatList.size()),
                          internalOrderID, selectedShowObj.dateStart, selectedShowObj.showTime,
                          selectedSeatList.front()->moviename, amount, selectedCityId, internalOrderID));
}

// Only a readable order number opens the payment form. It is kept as text in finalOrderID for the
// address that Pay builds.
void TicketsManager::OnPlaceInitialOrderComplete(const std::string& responce) {
    const auto orderId = ReadOrderId(responce);
    if (!orderId) return ShowPageThreeError(Translate("Connection Error"));
    Show(loadingPanel3, false);
    finalOrderID = std::to_string(*orderId);
    Show(dataPanel3, true);
    Show(errorPanel3, false);
}

void TicketsManager::Pay(std::string_view mode) {
    const std::string mobile = mobileField ? mobileField->text : "";
    const std::string email = emailField ? emailField->text : "";
    if (mobile.size() < 2 || email.size() < 2 || !Contains(email, "@") || !Contains(email, ".")) {
        Show(errorText, true);
        return;
    }
    Show(errorText, false);
    // "orderId" carries the hold's id joined to the cinema, such as "A17_42" for hold A17 and
    // cinema 42, while "internalId" carries the number the order answered with. The amount is
    // summed afresh from the selected seats.
    ShowTicketsWebView(TicketsApi::WebUrl("/paymentKorvane.html", {{"amount", ReturnSeatPrices()},
                                                                   {"orderId", internalOrderID + "_" + selectedCinema},
                                                                   {"internalId", finalOrderID},
                                                                   {"mode", std::string(mode)},
                                                                   {"email", email},
                                                                   {"phone", mobile}}));
    // The page opens through Device::OpenUrl and not inside the panel, so webViewPanel stays
    // hidden.
    Show(webViewPanel, false);
    payMobile.Set(mobile);
    payEmail.Set(email);
    SavePreferences();
}

void TicketsManager::PayWithCreditCard() { Pay("MIGS"); }
void TicketsManager::PayWithJazzCash() { Pay("MWALLET"); }

void TicketsManager::ShowTicketsWebView(const std::string& _url) { Device::OpenUrl(_url); }

// The choices in the lists are kept; ShowNothing clears the error and unlocks the lists to match
// them, ready for the next opening.
void TicketsManager::CloseTicketsMenu() {
    Show(ticketsPanel, false);
    ShowNothing();
}

void TicketsManager::CloseWebView() { Show(webViewPanel, false); }

// One press closes one layer: the web view if it shows, otherwise the whole panel, even from page
// 2 or 3. False means the key was not used here.
bool TicketsManager::AndroidBack() {
    if (!ticketsPanel || !ticketsPanel->IsActiveSelf()) return false;
    if (webViewPanel && webViewPanel->IsActiveSelf()) {
        CloseWebView();
    } else {
        CloseTicketsMenu();
    }
    return true;
}

}  // namespace korvane
