#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "tickets/booking/BookingInterface.h"

namespace korvane {

class DropDown;
class Image;
class Label;
class TextField;

/// One cell of the seat grid: a seat, a gap or a row's title.
class SeatPrefab : public Component {
public:
    BookingInterface::SeatData seatData;
    bool selected = false;
    Ref<Image> seatImage;
    Ref<Label> rowText;

    void AssignRowTitle(const std::string& index);
    void AssignSeatData(BookingInterface::SeatData sData);
    void SetImageColor();
    /// Bound to the cell's button.
    void SeatClicked();
    void AddRemoveToList();
};

/// Lays the seat grid out, a title cell before each row.
class SeatScroller : public Component {
public:
    Ref<SceneObject> ScrollContent;
    Template ScrollItem, rowTitleItem;
    std::vector<Ref<SeatPrefab>> scrollItems;

    void ClearScrollView();
    void populateScrollView(int width, int height);
};

/// The ticket panel of the main menu: a city, cinema, date and time on page 1, the seats on page 2, and on page 3 the
/// hold, the order and the form that opens the partner's payment page.
class TicketsManager : public Component {
public:
    /// Null outside the menu scene.
    static Ref<TicketsManager> Instance() { return instance; }

    Ref<SceneObject> menuEntry;  ///< holds the button, and shows while the main menu does
    Ref<SceneObject> ticketsButtonMain, ticketsPanel;
    List<Ref<SceneObject>> bookingPage;
    // Page 1.
    Ref<DropDown> cityDropDown, cinemaDropDown, dateDropDown, timeDropDown;
    Ref<SceneObject> seatsButton, errorPanel, dataPanel;
    // Page 2.
    Ref<SceneObject> loadingPanel2, errorPanel2;
    Ref<Label> errorText2, proceedButtonText;
    // Page 3.
    Ref<SceneObject> loadingPanel3, errorPanel3, dataPanel3, errorText, webViewPanel;
    Ref<Label> errorText3;
    Ref<TextField> mobileField, emailField;

    std::vector<BookingInterface::City> cityList;
    std::vector<BookingInterface::Cinema> cinemaList;
    std::vector<BookingInterface::SeatData> dataArray;
    std::vector<std::string> seatPlan;
    SeatGrid seatDataGrid;
    /// Indices into the grid, in the order the seats were picked.
    std::vector<const BookingInterface::SeatData*> selectedSeatList;

    std::vector<std::string> datesList;
    std::vector<std::vector<std::string>> timesListArray, showTimeListArray;
    std::vector<std::vector<BookingInterface::ShowTime>> showTimeObjArray;
    std::string selectedCinema, selectedCityId, selectedShow;
    BookingInterface::ShowTime selectedShowObj;
    std::string internalOrderID, finalOrderID;

    static constexpr std::string_view kMobileKey = "payMobile";
    static constexpr std::string_view kEmailKey = "payEmail";

    // Bound to controls.
    void OpenTicketsMenu();
    void OnCitySelect();
    void OnCinemaSelect();
    void OnDateSelect();
    void OnTimeSelect();
    void GoToSeatSelection();
    void GoToProceedPayment();
    void PayWithCreditCard();
    void PayWithJazzCash();
    void CloseTicketsMenu();
    void CloseWebView();
    /// The back key; answers whether the panel was open.
    bool AndroidBack();
    void ShowTicketsWebView(const std::string& _url);

    // What the partner answers.
    void HandleOnHandShakeComplete(const std::string& responce);
    void OnGetCitiesComplete(const std::string& response);
    /// With no city to offer there is nothing to book: the button goes again, and an open panel shows its error.
    void OnGetCitiesFailed(const std::string& error);
    void OnGetMoviesComplete(const std::string& response);
    void OnGetMoviesFailed(const std::string& error);
    void OnGetSeatsComplete(const std::string& response);
    void OnGetSeatsFailed(const std::string& error);
    void OnHoldSeatsComplete(const std::string& response);
    void OnEnterHoldSeatsComplete(const std::string& responce);
    void OnPlaceInitialOrderComplete(const std::string& responce);
    /// The hold, the record of the hold and the order.
    void OnPageThreeFailed(const std::string& error);

    void OpenBookingPage(int pageNumber);
    void ShowNothing();
    void ShowLoading();
    void ShowError();
    void ShowData();
    void CheckSeatsButtonCondition();
    void PopulateDatesData();
    void PopulateTimesData();
    void DecodeShowTimesData();
    std::string ReturnSeatString() const;
    std::string ReturnSeatPrices() const;
    /// After a tap on a seat: the page-2 button's caption.
    void SetProceedCaption();
    void AddOrRemoveSeat(const BookingInterface::SeatData& seat, bool add);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Replaces a request of the same kind that is still under way, whose answer would no longer fit.
    void Send(RunningRoutine& slot, Routine request);
    void Pay(std::string_view mode);
    void ShowPageThreeError(const std::string& message);
    void SetOptions(DropDown& dropDown, std::vector<std::string> names);

    RunningRoutine citiesRequest, showsRequest, seatsRequest, holdRequest;
    static inline Ref<TicketsManager> instance;
};

}  // namespace korvane
