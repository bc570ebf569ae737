<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BestDaysCommand</name>
    <message>
        <source>--count takes a whole number from 1 on</source>
        <translation>--count erwartet eine ganze Zahl ab 1</translation>
    </message>
</context>
<context>
    <name>CBestDaysDlg</name>
    <message>
        <source>Day	Score</source>
        <translation>Tag	Wert</translation>
    </message>
    <message>
        <source>&amp;Show on Chart</source>
        <translation>Im &amp;Diagramm zeigen</translation>
    </message>
</context>
<context>
    <name>CCalendarExportCommand</name>
    <message>
        <source>The calendar cannot be written: %1.</source>
        <translation>Der Kalender kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Critical days written to %1: %2</source>
        <translation>Kritische Tage in %1 geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>CCompatibilityDlg</name>
    <message>
        <source>No members are shown.</source>
        <translation>Es werden keine Mitglieder angezeigt.</translation>
    </message>
    <message>
        <source>%1 is not a date: write it as %2 or %3. The grid still shows %4.</source>
        <translation>%1 ist kein Datum: Schreiben Sie es als %2 oder %3. Die Tabelle zeigt weiter den %4.</translation>
    </message>
</context>
<context>
    <name>CContactsCommands</name>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Members</source>
        <translation>Mitglieder importieren</translation>
    </message>
    <message>
        <source>%1 must end in .vcf (vCard) or .csv.</source>
        <translation>%1 muss auf .vcf (vCard) oder .csv enden.</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>vCard-Dateien (*.vcf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export Members</source>
        <translation>Mitglieder exportieren</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.csv)</source>
        <translation>Kontakte (*.vcf *.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>CCycloraApp</name>
    <message>
        <source>cyclora: --day takes a date as YYYY-MM-DD: %1</source>
        <translation>cyclora: --day erwartet ein Datum als JJJJ-MM-TT: %1</translation>
    </message>
</context>
<context>
    <name>CCycloraView</name>
    <message>
        <source>Legend: </source>
        <translation>Legende: </translation>
    </message>
    <message>
        <source>composite</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>seelisch</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>geistig</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>körperlich</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitiv</translation>
    </message>
    <message>
        <source>female</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>There are no team members in currently open file!</source>
        <translation>Die geöffnete Datei enthält keine Teammitglieder!</translation>
    </message>
    <message>
        <source>Please, go to menu, select &quot;Setting&quot;, &quot;Team Members&quot;</source>
        <translation>Bitte im Menü „Einstellungen“, „Teammitglieder“</translation>
    </message>
    <message>
        <source>to  add  an entry  in  current  file ...</source>
        <translation>wählen, um einen Eintrag hinzuzufügen ...</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <comment>The birth date in a member&apos;s label: d or dd the day, M or MM the month, yyyy the year</comment>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>ovulation</source>
        <translation>Eisprung</translation>
    </message>
    <message>
        <source>aesthetic</source>
        <translation>ästhetisch</translation>
    </message>
    <message>
        <source>awareness</source>
        <translation>Wahrnehmung</translation>
    </message>
    <message>
        <source>spiritual</source>
        <translation>spirituell</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>double</source>
        <translation>zweifach</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>dreifach</translation>
    </message>
    <message>
        <source>double critical</source>
        <translation>zweifach kritisch</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte höchstens %1 Zeichen eingeben.</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>%1 is larger than a team file can be (%2 MB).</source>
        <translation>%1 ist größer, als eine Teamdatei sein kann (%2 MB).</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>There is not enough memory to open %1.</source>
        <translation>Zum Öffnen von %1 reicht der Arbeitsspeicher nicht aus.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>CImportMembersDlg</name>
    <message>
        <source>Day, month, year (17/5/1990)</source>
        <translation>Tag, Monat, Jahr (17/5/1990)</translation>
    </message>
    <message>
        <source>Month, day, year (5/17/1990)</source>
        <translation>Monat, Tag, Jahr (5/17/1990)</translation>
    </message>
    <message>
        <source>Year, month, day (1990/5/17)</source>
        <translation>Jahr, Monat, Tag (1990/5/17)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>Import Members</source>
        <translation>Mitglieder importieren</translation>
    </message>
    <message>
        <source>People found in %1:</source>
        <translation>In %1 gefundene Personen:</translation>
    </message>
    <message>
        <source>&amp;Name column:</source>
        <translation>&amp;Namensspalte:</translation>
    </message>
    <message>
        <source>&amp;Family name column:</source>
        <translation>Spalte des &amp;Familiennamens:</translation>
    </message>
    <message>
        <source>&amp;Birthday column:</source>
        <translation>Spalte des &amp;Geburtstags:</translation>
    </message>
    <message>
        <source>&amp;Date order:</source>
        <translation>&amp;Reihenfolge im Datum:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>To be added: %1 of %2 people found.</source>
        <translation>Hinzuzufügen: %1 von %2 gefundenen Personen.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Team Setup</source>
        <translation>Team einrichten</translation>
    </message>
    <message>
        <source> Please enter correct Password</source>
        <translation>Bitte das richtige Passwort eingeben</translation>
    </message>
    <message>
        <source>Please re-entry password or select &apos;Cancel&apos;</source>
        <translation>Bitte das Passwort erneut eingeben oder „Abbrechen“ wählen</translation>
    </message>
    <message>
        <source> Please re-type  Password</source>
        <translation>Bitte das Passwort noch einmal eingeben</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
</context>
<context>
    <name>CPlannerHost</name>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Team, %1: </source>
        <translation>Team, %1: </translation>
    </message>
    <message>
        <source>mean %1</source>
        <translation>Mittel %1</translation>
    </message>
    <message>
        <source>no mean</source>
        <translation>kein Mittel</translation>
    </message>
    <message>
        <source>critical members: %1</source>
        <translation>kritische Mitglieder: %1</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 Wochen</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewWindow</name>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
</context>
<context>
    <name>CRemindersCommand</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>&amp;Remind me every day of the critical days in %1</source>
        <translation>Jeden Tag an die kritischen Tage in %1 &amp;erinnern</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Days ahead:</source>
        <translation>&amp;Tage voraus:</translation>
    </message>
    <message>
        <source>A systemd timer shows the reminder at this time of day. Where there is no systemd user instance, an autostart entry shows it each time you log in instead.</source>
        <translation>Ein systemd-Timer zeigt die Erinnerung zu dieser Uhrzeit. Wo es keine systemd-Benutzerinstanz gibt, zeigt sie stattdessen ein Autostart-Eintrag bei jeder Anmeldung.</translation>
    </message>
    <message>
        <source>Save the team first: the reminder reads its file every day.</source>
        <translation>Speichern Sie das Team zuerst: Die Erinnerung liest jeden Tag seine Datei.</translation>
    </message>
</context>
<context>
    <name>CSafeFile</name>
    <message>
        <source>Writing stopped short</source>
        <translation>Das Schreiben brach vorzeitig ab</translation>
    </message>
    <message>
        <source>Writing was cancelled</source>
        <translation>Das Schreiben wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>CTeamMembersDlg</name>
    <message>
        <source>Adding new member</source>
        <translation>Neues Mitglied hinzufügen</translation>
    </message>
    <message>
        <source>In non Leap year the number of days 
     in February is less then 29</source>
        <translation>Außerhalb eines Schaltjahres hat der Februar 
     weniger als 29 Tage</translation>
    </message>
    <message>
        <source>The number of days in %1 
 should not exceed  %2</source>
        <comment>%1 the month&apos;s name, %2 its number of days</comment>
        <translation>Der %1 hat 
 höchstens %2 Tage</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
    <message>
        <source>Team Setup</source>
        <translation>Team einrichten</translation>
    </message>
    <message>
        <source>Please enter Name or press Cancel</source>
        <translation>Bitte einen Namen eingeben oder „Abbrechen“ drücken</translation>
    </message>
    <message>
        <source>The Name you  enter already exist!</source>
        <translation>Diesen Namen gibt es bereits!</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Delete this member?</source>
        <translation>Dieses Mitglied löschen?</translation>
    </message>
    <message>
        <source>Team Setup: removing...</source>
        <translation>Team einrichten: Löschen ...</translation>
    </message>
</context>
<context>
    <name>CTeamSetupDlg</name>
    <message>
        <source>Please check  entries!</source>
        <translation>Bitte die Eingaben prüfen!</translation>
    </message>
</context>
<context>
    <name>CUpDownWidget</name>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
</context>
<context>
    <name>CViewHost</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>%1: not born yet</source>
        <translation>%1: noch nicht geboren</translation>
    </message>
    <message>
        <source>(critical)</source>
        <translation>(kritisch)</translation>
    </message>
    <message>
        <source>%1&apos;s critical days: %2.</source>
        <translation>Kritische Tage von %1: %2.</translation>
    </message>
    <message>
        <source>Biorhythm chart from %1 to %2, members shown: %3.</source>
        <translation>Biorhythmus-Diagramm vom %1 bis %2, angezeigte Mitglieder: %3.</translation>
    </message>
    <message>
        <source>Composite curves compared.</source>
        <translation>Gesamtkurven im Vergleich.</translation>
    </message>
    <message>
        <source>Today, %1: %2.</source>
        <translation>Heute, %1: %2.</translation>
    </message>
    <message>
        <source>Members not told: %1.</source>
        <translation>Nicht beschriebene Mitglieder: %1.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument erstellen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Compare composite graphs: up to six members</source>
        <translation>Gesamtkurven vergleichen: bis zu sechs Mitglieder</translation>
    </message>
    <message>
        <source>Compare </source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Display Physical graph</source>
        <translation>Die körperliche Kurve anzeigen</translation>
    </message>
    <message>
        <source>Display Itellectual graph</source>
        <translation>Die geistige Kurve anzeigen</translation>
    </message>
    <message>
        <source>Display Emotional graph</source>
        <translation>Die seelische Kurve anzeigen</translation>
    </message>
    <message>
        <source>Display Intuitive graph</source>
        <translation>Die intuitive Kurve anzeigen</translation>
    </message>
    <message>
        <source>Display Composite(Integral) graph</source>
        <translation>Die Gesamtkurve (Summe) anzeigen</translation>
    </message>
    <message>
        <source>Display Female graph</source>
        <translation>Den weiblichen Zyklus anzeigen</translation>
    </message>
    <message>
        <source>Add, delete, edit team members.</source>
        <translation>Teammitglieder hinzufügen, löschen, bearbeiten.</translation>
    </message>
    <message>
        <source>Set Display permitions for every member</source>
        <translation>Für jedes Mitglied festlegen, ob es angezeigt wird</translation>
    </message>
    <message>
        <source>Display member On//Off</source>
        <translation>Mitglied anzeigen ein/aus</translation>
    </message>
    <message>
        <source>Toggle AutoStretch/Normal View </source>
        <translation>Zwischen eingepasster und normaler Ansicht umschalten</translation>
    </message>
    <message>
        <source>Size-to-fit On//Off</source>
        <translation>Einpassen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Drawing Pen Width</source>
        <translation>Die Linienbreite umschalten</translation>
    </message>
    <message>
        <source>Pen Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Absolute View of Composite Graph </source>
        <translation>Die Gesamtkurve in absoluter Höhe</translation>
    </message>
    <message>
        <source>Composite Graph Size-to-fit On//Of</source>
        <translation>Gesamtkurve einpassen ein/aus</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Auswahl kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>One year backward</source>
        <translation>Ein Jahr zurück</translation>
    </message>
    <message>
        <source>Year back</source>
        <translation>Voriges Jahr</translation>
    </message>
    <message>
        <source>One month backward</source>
        <translation>Einen Monat zurück</translation>
    </message>
    <message>
        <source>Month back</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Set  current date in view</source>
        <translation>Das heutige Datum anzeigen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>Einen Monat vorwärts</translation>
    </message>
    <message>
        <source>Month forward</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>One year forward</source>
        <translation>Ein Jahr vorwärts</translation>
    </message>
    <message>
        <source>Year forward</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Display the aesthetic, awareness and spiritual graphs</source>
        <translation>Die ästhetische, die Wahrnehmungs- und die spirituelle Kurve anzeigen</translation>
    </message>
    <message>
        <source>Show how closely every pair of shown members runs in step</source>
        <translation>Zeigen, wie gut jedes Paar angezeigter Mitglieder im Gleichklang ist</translation>
    </message>
    <message>
        <source>Find the days that suit the shown members best</source>
        <translation>Die Tage finden, die den angezeigten Mitgliedern am besten passen</translation>
    </message>
    <message>
        <source>Write the shown members&apos; critical days into a calendar file</source>
        <translation>Die kritischen Tage der angezeigten Mitglieder in eine Kalenderdatei schreiben</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>Mark the critical days on the chart</source>
        <translation>Die kritischen Tage im Diagramm markieren</translation>
    </message>
    <message>
        <source>Critical Days</source>
        <translation>Kritische Tage</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart, each with its own pattern</source>
        <translation>Die Kurven in Farben zeichnen, die auch farbenblinde Augen unterscheiden, jede mit eigenem Linienmuster</translation>
    </message>
    <message>
        <source>Colour-Blind Palette</source>
        <translation>Palette für Farbenblinde</translation>
    </message>
    <message>
        <source>Show the season at a glance: a row for each shown member, a cell for each day</source>
        <translation>Die Saison auf einen Blick: eine Zeile je angezeigtem Mitglied, eine Zelle je Tag</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Add the people of an address book or a spreadsheet to the team</source>
        <translation>Die Personen eines Adressbuchs oder einer Tabelle zum Team hinzufügen</translation>
    </message>
    <message>
        <source>Import Members</source>
        <translation>Mitglieder importieren</translation>
    </message>
    <message>
        <source>Write the shown members into an address book or a spreadsheet file</source>
        <translation>Die angezeigten Mitglieder in eine Adressbuch- oder Tabellendatei schreiben</translation>
    </message>
    <message>
        <source>Export Members</source>
        <translation>Mitglieder exportieren</translation>
    </message>
    <message>
        <source>Have the desktop remind you of this team&apos;s critical days every day</source>
        <translation>Sich vom Desktop jeden Tag an die kritischen Tage dieses Teams erinnern lassen</translation>
    </message>
</context>
<context>
    <name>CompatCommand</name>
    <message>
        <source>%1: OUT must be a .json or .csv file, or - for JSON on standard output</source>
        <translation>%1: OUT muss eine .json- oder .csv-Datei sein oder - für JSON auf der Standardausgabe</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Overall</source>
        <translation>Insgesamt</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>This is neither a vCard nor a CSV file.</source>
        <translation>Dies ist weder eine vCard- noch eine CSV-Datei.</translation>
    </message>
    <message>
        <source>no birth date</source>
        <translation>kein Geburtsdatum</translation>
    </message>
    <message>
        <source>birth date without a year</source>
        <translation>Geburtsdatum ohne Jahr</translation>
    </message>
    <message>
        <source>unreadable birth date &apos;%1&apos;</source>
        <translation>unlesbares Geburtsdatum „%1“</translation>
    </message>
    <message>
        <source>birth year outside 1000–10000</source>
        <translation>Geburtsjahr außerhalb von 1000–10000</translation>
    </message>
    <message>
        <source>year has two digits</source>
        <translation>Jahr hat zwei Ziffern</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>card not closed (line %1)</source>
        <translation>Karte nicht abgeschlossen (Zeile %1)</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>already in the team</source>
        <translation>schon im Team</translation>
    </message>
    <message>
        <source>name taken: imported as &apos;%1&apos;</source>
        <translation>Name vergeben: importiert als „%1“</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>ContactsCommand</name>
    <message>
        <source>%1: TEAM must be a .zyk file, or - for JSON on standard output</source>
        <translation>%1: TEAM muss eine .zyk-Datei sein oder - für JSON auf der Standardausgabe</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd</source>
        <translation>--date-order erwartet dmy, mdy oder ymd</translation>
    </message>
    <message>
        <source>%1: no column of names was found (Name, Full Name, First Name and Last Name, ...)</source>
        <translation>%1: keine Spalte mit Namen gefunden (Name, Full Name, First Name und Last Name, ...)</translation>
    </message>
    <message>
        <source>%1: no column of birthdays was found (Birthday, Birth Date, DOB, ...)</source>
        <translation>%1: keine Spalte mit Geburtstagen gefunden (Birthday, Birth Date, DOB, ...)</translation>
    </message>
    <message>
        <source>There is not enough memory to hash the passwords.</source>
        <translation>Für das Verschlüsseln der Kennwörter ist nicht genug Speicher vorhanden.</translation>
    </message>
    <message>
        <source>%1: OUT must be a .vcf or .csv file, or - for vCard on standard output</source>
        <translation>%1: OUT muss eine .vcf- oder .csv-Datei sein oder - für vCard auf der Standardausgabe</translation>
    </message>
    <message>
        <source>%1: the team would have %2 members, and the command line takes at most %3; import them in the window.</source>
        <translation>%1: Das Team hätte %2 Mitglieder, die Befehlszeile nimmt höchstens %3; importieren Sie sie im Fenster.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>%1: IN must be a .zyk or .json file</source>
        <translation>%1: IN muss eine .zyk- oder .json-Datei sein</translation>
    </message>
    <message>
        <source>%1: OUT must be a .zyk or .json file, or - for standard output</source>
        <translation>%1: OUT muss eine .zyk- oder .json-Datei sein oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>There is not enough memory to hash the passwords.</source>
        <translation>Zum Hashen der Passwörter reicht der Arbeitsspeicher nicht aus.</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>the range ends (%1) before it starts (%2)</source>
        <translation>der Zeitraum endet (%1), bevor er beginnt (%2)</translation>
    </message>
    <message>
        <source>the range from %1 to %2 is longer than %3 years</source>
        <translation>der Zeitraum von %1 bis %2 ist länger als %3 Jahre</translation>
    </message>
    <message>
        <source>the range from %1 would run past %2, the last day there is</source>
        <translation>der Zeitraum ab %1 reicht über %2 hinaus, den letzten Tag, den es gibt</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>seelisch</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>geistig</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>körperlich</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitiv</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>aesthetic</source>
        <translation>ästhetisch</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Ästhetisch</translation>
    </message>
    <message>
        <source>awareness</source>
        <translation>Wahrnehmung</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Wahrnehmung</translation>
    </message>
    <message>
        <source>spiritual</source>
        <translation>spirituell</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituell</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD: %2</source>
        <translation>%1 erwartet ein Datum als JJJJ-MM-TT: %2</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open the chart</source>
        <translation>Diagramm öffnen</translation>
    </message>
</context>
<context>
    <name>DayReadout</name>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug.</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez.</translation>
    </message>
    <message>
        <source>(critical)</source>
        <translation>(kritisch)</translation>
    </message>
    <message>
        <source>not born yet</source>
        <translation>noch nicht geboren</translation>
    </message>
    <message>
        <source>composite</source>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>DayReports</name>
    <message>
        <source>%1: critical day (%2)</source>
        <translation>%1: kritischer Tag (%2)</translation>
    </message>
    <message>
        <source>%1: double critical day (%2)</source>
        <translation>%1: doppelt kritischer Tag (%2)</translation>
    </message>
    <message>
        <source>%1: triple critical day (%2)</source>
        <translation>%1: dreifach kritischer Tag (%2)</translation>
    </message>
    <message>
        <source>%1: quadruple critical day (%2)</source>
        <translation>%1: vierfach kritischer Tag (%2)</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Cyclora Version 1.4</source>
        <translation>Cyclora Version 1.4</translation>
    </message>
    <message>
        <source>by Loomwork</source>
        <translation>von Loomwork</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Cyclora</source>
        <translation>Über Cyclora</translation>
    </message>
    <message>
        <source>Have the Box  checked to Display  this Member</source>
        <translation>Ankreuzen, um dieses Mitglied anzuzeigen</translation>
    </message>
    <message>
        <source>Display Members</source>
        <translation>Mitglieder anzeigen</translation>
    </message>
    <message>
        <source>Cyclora: Help</source>
        <translation>Cyclora: Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter pasword up to 8 characters</source>
        <translation>Passwort mit bis zu 8 Zeichen eingeben</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neu setzen</translation>
    </message>
    <message>
        <source>Enter New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>To cancel Password  click &apos;New  Password&apos; </source>
        <translation>Zum Aufheben des Passworts auf „Neu setzen“</translation>
    </message>
    <message>
        <source>then click &apos;OK&apos; button</source>
        <translation>und dann auf „OK“ klicken</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>female gender</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Setup / Edit</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Name,  Nick, ets..</source>
        <translation>Name, Spitzname usw.</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Geburt</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year (four digit)</source>
        <translation>Jahr (vierstellig)</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>femail </source>
        <translation>Weiblicher Zyklus</translation>
    </message>
    <message>
        <source>Delete member</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset  Cycles </source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Bios(+ / _)</source>
        <translation>Phase (+ / -)</translation>
    </message>
    <message>
        <source>(days)</source>
        <translation>(Tage)</translation>
    </message>
    <message>
        <source>Team members:</source>
        <translation>Teammitglieder:</translation>
    </message>
    <message>
        <source>menstrual  cycle</source>
        <translation>Menstruationszyklus</translation>
    </message>
    <message>
        <source>display graph </source>
        <translation>Kurve anzeigen</translation>
    </message>
    <message>
        <source>Last known date when cycle started</source>
        <translation>Letzter bekannter Zyklusbeginn</translation>
    </message>
    <message>
        <source>Year (for digit)</source>
        <translation>Jahr (JJJJ)</translation>
    </message>
    <message>
        <source>Menstrual  cycle</source>
        <translation>Zykluslänge</translation>
    </message>
    <message>
        <source>No Password set !</source>
        <translation>Kein Passwort gesetzt!</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Please set your specific numbers</source>
        <translation>Bitte eigene Werte eintragen</translation>
    </message>
    <message>
        <source>Ovulation day</source>
        <translation>Eisprungtag</translation>
    </message>
    <message>
        <source>Team Setup</source>
        <translation>Team einrichten</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Cycles to weigh</source>
        <translation>Zu gewichtende Zyklen</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Körperlich</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>&amp;Seelisch</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Geistig</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>In&amp;tuitiv</translation>
    </message>
    <message>
        <source>The best days (double-click one to show it on the chart):</source>
        <translation>Die besten Tage (ein Doppelklick zeigt den Tag im Diagramm):</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Best Days</source>
        <translation>Beste Tage</translation>
    </message>
    <message>
        <source>&amp;Cycle:</source>
        <translation>&amp;Zyklus:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Team Compatibility</source>
        <translation>Team-Kompatibilität</translation>
    </message>
    <message>
        <source>Compatibility of the &amp;shown members, 100 in step, 0 opposite:</source>
        <translation>Kompatibilität der &amp;angezeigten Mitglieder, 100 im Gleichklang, 0 gegenläufig:</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later</source>
        <translation>Lizenz GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Cyclora chart</source>
        <translation>Cyclora-Diagramm</translation>
    </message>
    <message>
        <source>%1: OUT must be a .png, .pdf or .svg file</source>
        <translation>%1: OUT muss eine .png-, .pdf- oder .svg-Datei sein</translation>
    </message>
    <message>
        <source>the chart is %1 inches high, and an SVG may be at most %2 (%3 stacked members); export a PDF instead</source>
        <translation>das Diagramm ist %1 Zoll hoch, ein SVG darf höchstens %2 hoch sein (%3 gestapelte Mitglieder); exportieren Sie stattdessen ein PDF</translation>
    </message>
    <message>
        <source>the chart would be %1 x %2 pixels, and a PNG may have at most %3 rows and %4 pixels; lower --dpi or export a PDF instead</source>
        <translation>das Diagramm hätte %1 x %2 Pixel, ein PNG darf höchstens %3 Zeilen und %4 Pixel haben; senken Sie --dpi oder exportieren Sie stattdessen ein PDF</translation>
    </message>
    <message>
        <source>the chart would take %1 pages, and a PDF may have at most %2 (%3 stacked members); show fewer members, or draw the team&apos;s season with --planner instead</source>
        <translation>das Diagramm hätte %1 Seiten, ein PDF darf höchstens %2 haben (%3 gestapelte Mitglieder); zeigen Sie weniger Mitglieder, oder zeichnen Sie die Saison des Teams stattdessen mit --planner</translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>cyclora: no display to open the window on; --export and --convert need none</source>
        <translation>cyclora: keine Anzeige, auf der sich das Fenster öffnen ließe; --export und --convert brauchen keine</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>Cyclora draws biorhythm charts for a team.
Without these options it opens its window: cyclora [FILE.zyk], /p FILE, /pt FILE PRINTER DRIVER PORT.</source>
        <translation>Cyclora zeichnet Biorhythmus-Diagramme für ein Team.
Ohne diese Optionen öffnet es sein Fenster: cyclora [DATEI.zyk], /p DATEI, /pt DATEI DRUCKER TREIBER ANSCHLUSS.</translation>
    </message>
    <message>
        <source>Convert team file or JSON IN to OUT (.zyk, .json, or - for JSON on standard output).</source>
        <translation>Teamdatei oder JSON IN nach OUT umwandeln (.zyk, .json oder - für JSON auf der Standardausgabe).</translation>
    </message>
    <message>
        <source>Draw the chart of the team file into OUT (.png, .pdf, .svg).</source>
        <translation>Das Diagramm der Teamdatei in OUT zeichnen (.png, .pdf, .svg).</translation>
    </message>
    <message>
        <source>PNG resolution (default 200).</source>
        <translation>PNG-Auflösung (Standard 200).</translation>
    </message>
    <message>
        <source>Compare mode.</source>
        <translation>Vergleichsmodus.</translation>
    </message>
    <message>
        <source>Use the thin pen.</source>
        <translation>Die dünne Linie verwenden.</translation>
    </message>
    <message>
        <source>Draw the composite with the fixed factor.</source>
        <translation>Die Gesamtkurve mit dem festen Faktor zeichnen.</translation>
    </message>
    <message>
        <source>--dpi takes a whole number from 1 to 2400</source>
        <translation>--dpi erwartet eine ganze Zahl von 1 bis 2400</translation>
    </message>
    <message>
        <source>Write every shown member&apos;s values and critical days into OUT (.json, .csv, or - for JSON on standard output).</source>
        <translation>Die Werte und kritischen Tage jedes angezeigten Mitglieds in OUT schreiben (.json, .csv oder - für JSON auf der Standardausgabe).</translation>
    </message>
    <message>
        <source>List the shown members&apos; critical days in the next N days.</source>
        <translation>Die kritischen Tage der angezeigten Mitglieder in den nächsten N Tagen auflisten.</translation>
    </message>
    <message>
        <source>Write the shown members&apos; critical days into an iCalendar file.</source>
        <translation>Die kritischen Tage der angezeigten Mitglieder in eine iCalendar-Datei schreiben.</translation>
    </message>
    <message>
        <source>OUT for --convert, the team file for the other modes.</source>
        <translation>OUT für --convert, die Teamdatei für die übrigen Modi.</translation>
    </message>
    <message>
        <source>Write the compatibility of every pair of shown members into OUT (.json, .csv, or - for JSON on standard output).</source>
        <translation>Die Kompatibilität jedes Paares angezeigter Mitglieder in OUT schreiben (.json, .csv oder - für JSON auf der Standardausgabe).</translation>
    </message>
    <message>
        <source>List the best days of the shown members of the team file.</source>
        <translation>Die besten Tage der angezeigten Mitglieder der Teamdatei auflisten.</translation>
    </message>
    <message>
        <source>Stand in for today&apos;s date; --export starts its window five days before it.</source>
        <translation>Ersetzt das heutige Datum; --export beginnt seinen Zeitraum fünf Tage davor.</translation>
    </message>
    <message>
        <source>Cycles to weigh (--best-days): any of physical,emotional,intellectual,intuitive.</source>
        <translation>Zu gewichtende Zyklen (--best-days): beliebige aus physical,emotional,intellectual,intuitive.</translation>
    </message>
    <message>
        <source>How many days to list (--best-days, default 10).</source>
        <translation>Wie viele Tage aufgelistet werden (--best-days, Standard 10).</translation>
    </message>
    <message>
        <source>Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual.</source>
        <translation>Zu zeichnende Kurven: beliebige aus physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual.</translation>
    </message>
    <message>
        <source>--curves takes any of physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual, separated by commas</source>
        <translation>--curves nimmt beliebige aus physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Mark the critical days.</source>
        <translation>Die kritischen Tage markieren.</translation>
    </message>
    <message>
        <source>Curve colours: standard, or colorblind for a colour-blind-safe palette with a pattern for each curve.</source>
        <translation>Kurvenfarben: standard oder colorblind für eine farbenblindtaugliche Palette mit eigenem Muster je Kurve.</translation>
    </message>
    <message>
        <source>--palette takes standard or colorblind</source>
        <translation>--palette erwartet standard oder colorblind</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Only one of --%1 and --%2 can be given.</source>
        <translation>Nur eine der Optionen --%1 und --%2 kann angegeben werden.</translation>
    </message>
    <message>
        <source>--%1 does not apply to --%2.</source>
        <translation>--%1 gilt nicht für --%2.</translation>
    </message>
    <message>
        <source>--cycles takes any of physical,emotional,intellectual,intuitive, separated by commas</source>
        <translation>--cycles nimmt beliebige aus physical,emotional,intellectual,intuitive, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Draw the planner of the team file into OUT (.png, .pdf, .svg): a cell for each shown member and day, at 100 dpi unless --dpi says otherwise.</source>
        <translation>Den Planer der Teamdatei in OUT zeichnen (.png, .pdf, .svg): eine Zelle je angezeigtem Mitglied und Tag, mit 100 dpi, sofern --dpi nichts anderes angibt.</translation>
    </message>
    <message>
        <source>First day of the report, calendar, planner or best days.</source>
        <translation>Erster Tag des Berichts, Kalenders, Planers oder der besten Tage.</translation>
    </message>
    <message>
        <source>Last day of the report, calendar, planner or best days.</source>
        <translation>Letzter Tag des Berichts, Kalenders, Planers oder der besten Tage.</translation>
    </message>
    <message>
        <source>Add the people of a vCard or CSV file IN to the team file (created if missing; - for JSON on standard output).</source>
        <translation>Die Personen einer vCard- oder CSV-Datei IN zur Teamdatei hinzufügen (wird angelegt, wenn sie fehlt; - für JSON auf der Standardausgabe).</translation>
    </message>
    <message>
        <source>Write the shown members of the team file into OUT (.vcf, .csv).</source>
        <translation>Die angezeigten Mitglieder der Teamdatei in OUT schreiben (.vcf, .csv).</translation>
    </message>
    <message>
        <source>Order of slashed dates in a CSV file (--import): dmy, mdy or ymd.</source>
        <translation>Reihenfolge der Daten mit Schrägstrichen in einer CSV-Datei (--import): dmy, mdy oder ymd.</translation>
    </message>
    <message>
        <source>Show a desktop notification of the shown members&apos; coming critical days.</source>
        <translation>Eine Desktop-Benachrichtigung über die kommenden kritischen Tage der angezeigten Mitglieder zeigen.</translation>
    </message>
    <message>
        <source>Remind of the team&apos;s critical days every day: a systemd user timer, or an autostart entry where there is no systemd user instance.</source>
        <translation>Jeden Tag an die kritischen Tage des Teams erinnern: ein systemd-Benutzertimer oder, wo es keine systemd-Benutzerinstanz gibt, ein Autostart-Eintrag.</translation>
    </message>
    <message>
        <source>Remove the team&apos;s reminder.</source>
        <translation>Die Erinnerung des Teams entfernen.</translation>
    </message>
    <message>
        <source>How many days after today a reminder looks ahead (1 to 14, default 1).</source>
        <translation>Wie viele Tage nach heute eine Erinnerung vorausschaut (1 bis 14, Standard 1).</translation>
    </message>
    <message>
        <source>When the reminder comes each day (default 08:00).</source>
        <translation>Wann die Erinnerung jeden Tag kommt (Standard 08:00).</translation>
    </message>
    <message>
        <source>--days takes a whole number from %1 to %2</source>
        <translation>--days erwartet eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>--at takes a time of day as HH:MM</source>
        <translation>--at erwartet eine Uhrzeit als HH:MM</translation>
    </message>
    <message>
        <source>%1 holds %2 members, and the command line takes at most %3.</source>
        <translation>%1 enthält %2 Mitglieder, die Befehlszeile nimmt höchstens %3.</translation>
    </message>
    <message>
        <source>%1 is larger than the command line reads (%2 MB); the window opens team and contact files of up to %3 MB.</source>
        <translation>%1 ist größer, als die Befehlszeile liest (%2 MB); das Fenster öffnet Team- und Kontaktdateien bis %3 MB.</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Specific Commands</source>
        <translation>Einzelne Befehle</translation>
    </message>
    <message>
        <source>About Biorhythm</source>
        <translation>Über Biorhythmen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  The program starts with a blank display.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
  Das Programm startet mit einer leeren Anzeige.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  If some entries were made and saved in previous </source>
        <translation><byte value="xd"/>
  Wurden in früheren Sitzungen Einträge angelegt </translation>
    </message>
    <message>
        <source>sessions, an appropriate file should be opened </source>
        <translation>und gespeichert, öffnen Sie die passende Datei </translation>
    </message>
    <message>
        <source>by clicking on menu items &apos;File&apos;, &apos;Open&apos; or by </source>
        <translation>über die Menüpunkte „Datei“, „Öffnen“ oder </translation>
    </message>
    <message>
        <source>selecting it from the list of recent files: &apos;File&apos;,</source>
        <translation>aus der Liste der zuletzt geöffneten Dateien: „Datei“, </translation>
    </message>
    <message>
        <source>file name.   <byte value="xd"/>
<byte value="xd"/>
  To start a new group, which will be </source>
        <translation>Dateiname.   <byte value="xd"/>
<byte value="xd"/>
  Um eine neue Gruppe anzulegen, die später </translation>
    </message>
    <message>
        <source>saved in a separate file later (by choosing &apos;File&apos;,</source>
        <translation>in einer eigenen Datei gespeichert wird (über „Datei“, </translation>
    </message>
    <message>
        <source>&apos;Save&apos; or &apos;Save as&apos;) click on menu items </source>
        <translation>„Speichern“ oder „Speichern unter“), klicken Sie auf die Menüpunkte </translation>
    </message>
    <message>
        <source>&apos;Setting&apos;, &apos;Team Members&apos;.</source>
        <translation>„Einstellungen“, „Teammitglieder“.</translation>
    </message>
    <message>
        <source>&apos;Save&apos; or &apos;Save as&apos;) click on menuitems </source>
        <translation>„Speichern“ oder „Speichern unter“), klicken Sie auf die Menüpunkte </translation>
    </message>
    <message>
        <source><byte value="xd"/>
  The program can display and print Biorhythm (by month) for one or more persons  (family, sport team, task group, close friends, etc.). Entries for a group can be saved in a separate file.</source>
        <translation><byte value="xd"/>
  Das Programm zeigt und druckt Biorhythmen (monatsweise) für eine oder mehrere Personen (Familie, Sportmannschaft, Arbeitsgruppe, enge Freunde usw.). Die Einträge einer Gruppe lassen sich in einer eigenen Datei speichern.</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  A Composite graph is a sum of selected BIO-waves.</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  Die Gesamtkurve ist die Summe der gewählten Biorhythmen.</translation>
    </message>
    <message>
        <source> Composite graphs can be compared for selected members (up to six) on the same coordinate grid.</source>
        <translation> Die Gesamtkurven ausgewählter Mitglieder (bis zu sechs) lassen sich im selben Koordinatennetz vergleichen.</translation>
    </message>
    <message>
        <source> This is convenient to estimate their consistency: if phases of members&apos; curves are close, then there is a chance that these people are compatible and can cooperate better at a given time.</source>
        <translation> So lässt sich abschätzen, wie gut sie zueinander passen: Liegen die Phasen ihrer Kurven nah beieinander, verstehen sich diese Menschen zu dieser Zeit vielleicht gut und arbeiten besser zusammen.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  For female members a menstrual cycle can be included (optionally protected by password).</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Für weibliche Mitglieder lässt sich der Menstruationszyklus einbeziehen (auf Wunsch durch ein Passwort geschützt).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Every BIO-cycle (Emotional, Intellectual, Physical, Intuitive, Female) can be individually tuned for every member by correcting period and phase of particular rhythm.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Jeder Biorhythmus (seelisch, geistig, körperlich, intuitiv, weiblicher Zyklus) lässt sich für jedes Mitglied einzeln anpassen, indem man Periode und Phase des jeweiligen Rhythmus korrigiert.</translation>
    </message>
    <message>
        <source>  Setting:</source>
        <translation>  Einstellungen:</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
               &apos;Team Members&apos;.......used to Add, Edit, and Delete team members</source>
        <translation> <byte value="xd"/>
               „Teammitglieder“........Teammitglieder hinzufügen, bearbeiten und löschen</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Display Members&apos;....starts Dialog Box to turn On/Off Graphs for				    individual team member</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               „Mitglieder anzeigen“...öffnet ein Dialogfeld, das die Kurven				    einzelner Mitglieder ein- und ausschaltet</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Normal View&apos;......... toggles View between Resize-To-Fit and					  Absolute View mode</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               „Normalansicht“......... schaltet zwischen eingepasster und					  absoluter Ansicht um</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Pen Width&apos;............toggles graphs line width</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               „Linienbreite“..........schaltet die Linienbreite der Kurven um</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Stretch Composite&apos;..toggles Composite (Summary) Graph			amplitude between Absolute and Resize-To-Fit mode</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               „Gesamtkurve strecken“..schaltet die Höhe der Gesamtkurve (Summe)			zwischen absoluter und eingepasster Größe um</translation>
    </message>
    <message>
        <source>Since the nineteenth century some studies began on certain life rhythms. Currently, the theory states that human activity goes through regular high and low periods, based upon four different cycles:</source>
        <translation>Seit dem 19. Jahrhundert werden bestimmte Lebensrhythmen erforscht. Nach heutiger Lehre durchläuft die menschliche Leistungsfähigkeit regelmäßige Hoch- und Tiefphasen, die auf vier verschiedenen Zyklen beruhen:</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
 - 38-Day Cycle for Intuitive</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
 - 38-Tage-Zyklus der Intuition</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 33-Day Cycle for Intellectual Activity</source>
        <translation> <byte value="xd"/>
 - 33-Tage-Zyklus der geistigen Leistungsfähigkeit</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 23-Day Cycle for Physical Strength And Endurance</source>
        <translation> <byte value="xd"/>
 - 23-Tage-Zyklus der körperlichen Kraft und Ausdauer</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 28-Day Cycle for Emotional Activity</source>
        <translation> <byte value="xd"/>
 - 28-Tage-Zyklus des Gefühlslebens</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  Defenders of Biorhythm theory not only establish calendars for the high and low periods of our vitality, they also claim to be able to forecast critical dates upon which the individual, in a state of least resistance, will be exposed to greater risks than normally. There are different interpretations of graphs. One interpretation is that critical days are when a curve intersects the horizontal (time)  axis and high days are represented by portion of  the curve above the time axis. Another states that critical dates are at the points where the sine wave is changing direction (at highest and lowest points) and high days correspond to the positive (rising) portion of the curve.  In any case, if two or more curves change phase simultaneously, then particular care should be taken.</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  Die Verfechter der Biorhythmuslehre stellen nicht nur Kalender der Hoch- und Tiefphasen unserer Lebenskraft auf, sie behaupten auch, kritische Tage vorhersagen zu können, an denen der Mensch, in einem Zustand geringster Widerstandskraft, größeren Gefahren ausgesetzt ist als sonst. Die Kurven werden unterschiedlich gedeutet. Nach einer Deutung sind kritische Tage jene, an denen eine Kurve die waagerechte Zeitachse schneidet, und gute Tage jene, an denen die Kurve über der Zeitachse verläuft. Nach einer anderen liegen die kritischen Tage dort, wo die Sinuskurve ihre Richtung ändert (an ihren Hoch- und Tiefpunkten), und die guten Tage entsprechen dem steigenden Teil der Kurve. In jedem Fall ist besondere Vorsicht geboten, wenn zwei oder mehr Kurven zugleich die Phase wechseln.</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  Need to be noticed that the amplitude of a sine wave represents relative, not absolute value.</source>
        <translation> <byte value="xd"/>
  Dabei ist zu beachten, dass die Amplitude einer Sinuskurve einen relativen, keinen absoluten Wert darstellt.</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  For those who is looking for serious reading can look for listed books:</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  Wer ernsthaft nachlesen möchte, findet Stoff in diesen Werken:</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Astrology, the Lunar Effect, and Biorhythm&apos; in Pseudoscience and the Paranormal, Terence Hines</source>
        <translation> <byte value="xd"/>
  „Astrology, the Lunar Effect, and Biorhythm“ in: Pseudoscience and the Paranormal, Terence Hines</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Comprehensive review of biorhythm theory&apos; in Psychological Reports, Terence M. Hines</source>
        <translation> <byte value="xd"/>
  „Comprehensive review of biorhythm theory“ in: Psychological Reports, Terence M. Hines</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Biorhythms: Evaluating a Pseudoscience&apos; in The Zetetic (Skeptical Inquirer), William Sims Bainbridge</source>
        <translation> <byte value="xd"/>
  „Biorhythms: Evaluating a Pseudoscience“ in: The Zetetic (Skeptical Inquirer), William Sims Bainbridge</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;biorhythms&apos; in The Skeptic&apos;s Dictionary, Robert Todd Carroll</source>
        <translation> <byte value="xd"/>
  „biorhythms“ in: The Skeptic’s Dictionary, Robert Todd Carroll</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;biorhythms&apos; in An Encyclopedia of Claims, Frauds, and Hoaxes of the Occult and Supernatural, James Randi</source>
        <translation> <byte value="xd"/>
  „biorhythms“ in: An Encyclopedia of Claims, Frauds, and Hoaxes of the Occult and Supernatural, James Randi</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  More popular introduction can easily be found on the Internet by using any search engine and keyword &apos;biorhythm&apos;. There are plenty of sites with detailed explanations, sometimes duplicates each other.</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  Allgemeinverständliche Einführungen findet man leicht im Internet, mit einer beliebigen Suchmaschine und dem Stichwort „Biorhythmus“. Es gibt viele Seiten mit ausführlichen Erklärungen, die sich teils wiederholen.</translation>
    </message>
    <message>
        <source>More Features</source>
        <translation>Weitere Funktionen</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  Critical Days (menu &apos;View&apos;, or the last toolbar button): a day on which a curve crosses its axis is critical for that cycle. The crossings are ringed on the curves, the secondary cycles&apos; too; a day critical for two cycles is framed on the calendar row, one critical for three or more framed twice; in compare mode a diamond marks such a day on a member&apos;s composite. The choice is kept for the next start.</source>
        <translation><byte value="xd"/>
  Kritische Tage (Menü „Ansicht“ oder die letzte Schaltfläche der Symbolleiste): An einem Tag, an dem eine Kurve ihre Achse schneidet, ist dieser Zyklus kritisch. Die Schnittpunkte sind auf den Kurven eingekreist, auch die der weiteren Zyklen; ein für zwei Zyklen kritischer Tag ist in der Kalenderzeile eingerahmt, einer für drei oder mehr doppelt; im Vergleich markiert eine Raute einen solchen Tag auf der Gesamtkurve des Mitglieds. Die Wahl bleibt für den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Day cursor: with the chart focused (a frame round it says so), Left and Right move the cursor a day, Up and Down go to another member&apos;s panel, Home goes to today. The status bar and the tooltip tell the day&apos;s values of every curve drawn. Ctrl+PgUp and Ctrl+PgDown turn a month, with Shift a year; Ctrl+Home shows today.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Tagescursor: Hat das Diagramm den Fokus (ein Rahmen zeigt es an), bewegen Links und Rechts den Cursor um einen Tag, Auf und Ab wechseln zum Feld eines anderen Mitglieds, Pos1 geht zu heute. Statusleiste und Tooltip nennen die Werte des Tages für jede gezeichnete Kurve. Strg+Bild auf und Strg+Bild ab (Ctrl+PgUp, Ctrl+PgDown) blättern einen Monat, mit Umschalt ein Jahr; Strg+Pos1 zeigt heute.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Team Compatibility (menu &apos;Setting&apos;): how closely each pair of shown members runs in step, for one cycle or overall, at a date: 100 in step, 0 opposite. Copy puts the table on the clipboard for a spreadsheet.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Team-Kompatibilität (Menü „Einstellungen“): wie sehr jedes Paar angezeigter Mitglieder im Gleichklang ist, für einen Zyklus oder insgesamt, an einem Datum: 100 im Gleichklang, 0 gegenläufig. Kopieren legt die Tabelle für eine Tabellenkalkulation in die Zwischenablage.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Best Days (menu &apos;Setting&apos;): the ten best days of a range for the ticked cycles, leaving out every day that is critical for a shown member. Enter, a double-click or &apos;Show on Chart&apos; moves the chart to the day. An empty list says why; in a big team fewer cycles leave more days.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Beste Tage (Menü „Einstellungen“): die zehn besten Tage eines Zeitraums für die angekreuzten Zyklen, ohne die Tage, die für ein angezeigtes Mitglied kritisch sind. Eingabe, ein Doppelklick oder „Im Diagramm zeigen“ bringt das Diagramm zu dem Tag. Eine leere Liste sagt, warum; in einem großen Team lassen weniger Zyklen mehr Tage übrig.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Export Calendar (menu &apos;File&apos;): the shown members&apos; critical days over a range as an iCalendar file, for a calendar program. Dates may be typed as 2026-12-22 or as your locale writes them.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Kalender exportieren (Menü „Datei“): die kritischen Tage der angezeigten Mitglieder eines Zeitraums als iCalendar-Datei für ein Kalenderprogramm. Daten lassen sich als 2026-12-22 eingeben oder so, wie Ihr Gebietsschema sie schreibt.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Secondary Cycles (menu &apos;View&apos;): the aesthetic (43 days), awareness (48) and spiritual (53) cycles, dashed and named on a legend row of their own; they stay out of the composite.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Weitere Zyklen (Menü „Ansicht“): der ästhetische (43 Tage), der Wahrnehmungs- (48) und der spirituelle Zyklus (53), gestrichelt und in einer eigenen Zeile der Legende genannt; sie zählen nicht zur Gesamtkurve.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Colour-Blind Palette (menu &apos;View&apos;): colours that stay apart for every kind of colour blindness, and a dash pattern for each curve, shown beside its name in the legend.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Palette für Farbenblinde (Menü „Ansicht“): Farben, die bei jeder Art von Farbenblindheit unterscheidbar bleiben, und für jede Kurve ein Strichmuster, das in der Legende neben ihrem Namen steht.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  In this window Ctrl+Tab and Ctrl+PgDown show the next page, Ctrl+Shift+Tab and Ctrl+PgUp the one before.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  In diesem Fenster zeigen Strg+Tab und Strg+Bild ab (Ctrl+Tab, Ctrl+PgDown) die nächste Seite, Strg+Umschalt+Tab und Strg+Bild auf die vorige.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  Planner (menu &apos;View&apos;): the season at a glance instead of the chart: a row for every shown member, a cell for every day, filled with the member&apos;s composite of the shown cycles, from low (red, or orange in the colour-blind palette) through white to high (green, or blue).</source>
        <translation><byte value="xd"/>
  Planer (Menü „Ansicht“): die Saison auf einen Blick statt des Diagramms: eine Zeile für jedes angezeigte Mitglied, eine Zelle für jeden Tag, gefüllt mit der Gesamtkurve des Mitglieds aus den angezeigten Zyklen, von tief (rot, in der farbenblindsicheren Palette orange) über weiß bis hoch (grün, bzw. blau).</translation>
    </message>
    <message>
        <source> A small square marks a day that is critical for one cycle, a larger one for two, a larger one in a framed cell for three or four. The last rows give the team&apos;s mean and the number of members critical that day.</source>
        <translation> Ein kleines Quadrat kennzeichnet einen Tag, der für einen Zyklus kritisch ist, ein größeres einen für zwei, ein größeres in einer umrahmten Zelle einen für drei oder vier. Die letzten Zeilen zeigen das Mittel des Teams und die Zahl der an diesem Tag kritischen Mitglieder.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  The planner starts on the chart&apos;s first day and follows its date buttons; the Range box above it shows 4, 13, 26 or 52 weeks. Point at a cell to read it in the status bar. The arrow keys move a cursor, Home goes to today, Page Up and Page Down move by a page of members, and Enter or a double-click opens the chart at that day with that member in view.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Der Planer beginnt am ersten Tag des Diagramms und folgt seinen Datumsknöpfen; das Feld Zeitraum darüber zeigt 4, 13, 26 oder 52 Wochen. Zeigen Sie auf eine Zelle, um sie in der Statusleiste zu lesen. Die Pfeiltasten bewegen einen Cursor, Pos1 geht zu heute, Bild auf und Bild ab bewegen um eine Seite Mitglieder, und die Eingabetaste oder ein Doppelklick öffnet das Diagramm an diesem Tag mit diesem Mitglied im Blick.</translation>
    </message>
    <message>
        <source> Ctrl with the mouse wheel, or Ctrl++ and Ctrl+-, make the cells wider or narrower. While the planner is shown, &apos;File&apos;, &apos;Print&apos; prints it on as many pages as it needs, the names and days on every page.</source>
        <translation> Strg mit dem Mausrad, oder Strg++ und Strg+-, machen die Zellen breiter oder schmaler. Solange der Planer angezeigt wird, druckt „Datei“, „Drucken“ ihn auf so vielen Seiten wie nötig, mit den Namen und Tagen auf jeder Seite.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Reminders (menu &apos;Setting&apos;): every day at the time you choose, the desktop tells the open team&apos;s critical days of today and the days ahead; a click on the notification opens the chart on the first of them. Save the team first: the reminder reads its file.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Erinnerungen (Menü „Einstellungen“): Jeden Tag zur gewählten Uhrzeit nennt der Desktop die kritischen Tage des offenen Teams für heute und die Tage voraus; ein Klick auf die Benachrichtigung öffnet das Diagramm am ersten davon. Speichern Sie das Team zuerst: Die Erinnerung liest seine Datei.</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden	Strg+Q</translation>
    </message>
    <message>
        <source>&amp;Toolbar	Cntr+T</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Compare &amp;Graphs	Cntr+C</source>
        <translation>Kurven &amp;vergleichen</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Körperlich</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Geistig</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>S&amp;eelisch</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>In&amp;tuitiv</translation>
    </message>
    <message>
        <source>&amp;Composite</source>
        <translation>Ges&amp;amt</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Weiblicher Zyklus</translation>
    </message>
    <message>
        <source>&amp;Team Members	Ctr+T</source>
        <translation>&amp;Teammitglieder</translation>
    </message>
    <message>
        <source>&amp;Display Members	Cntr+D</source>
        <translation>&amp;Mitglieder anzeigen</translation>
    </message>
    <message>
        <source>&amp;Normal View	Cntr+N</source>
        <translation>&amp;Normalansicht</translation>
    </message>
    <message>
        <source>Pen &amp;Width	Cntr+W</source>
        <translation>&amp;Linienbreite</translation>
    </message>
    <message>
        <source>&amp;Stretch Composite	Cntr+S</source>
        <translation>Gesamtkurve st&amp;recken</translation>
    </message>
    <message>
        <source>Hi&amp;nts </source>
        <translation>&amp;Hinweise	F1</translation>
    </message>
    <message>
        <source>&amp;About Cyclora...</source>
        <translation>&amp;Über Cyclora...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Secondary C&amp;ycles</source>
        <translation>Weitere &amp;Zyklen</translation>
    </message>
    <message>
        <source>Team &amp;Compatibility...</source>
        <translation>Team-&amp;Kompatibilität...</translation>
    </message>
    <message>
        <source>&amp;Best Days...</source>
        <translation>&amp;Beste Tage...</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>Kalender e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Critical &amp;Days</source>
        <translation>K&amp;ritische Tage</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Palette</source>
        <translation>Palette für &amp;Farbenblinde</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>P&amp;lanner</source>
        <translation>Pla&amp;ner</translation>
    </message>
    <message>
        <source>&amp;Import Members...</source>
        <translation>Mitglieder &amp;importieren...</translation>
    </message>
    <message>
        <source>Export &amp;Members...</source>
        <translation>Mitglieder ex&amp;portieren...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
</context>
<context>
    <name>NotifyMode</name>
    <message>
        <source>No critical days in %1 from %2 to %3.</source>
        <translation>Keine kritischen Tage in %1 vom %2 bis %3.</translation>
    </message>
    <message>
        <source>there is no desktop session to notify.</source>
        <translation>es gibt keine Desktop-Sitzung, die benachrichtigt werden kann.</translation>
    </message>
    <message>
        <source>the desktop did not show the notification: %1</source>
        <translation>der Desktop hat die Benachrichtigung nicht gezeigt: %1</translation>
    </message>
    <message>
        <source>the chart of %1 could not be opened.</source>
        <translation>das Diagramm von %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1, %2: not born yet</source>
        <translation>%1, %2: noch nicht geboren</translation>
    </message>
    <message>
        <source>%1, %2: composite %3</source>
        <translation>%1, %2: Gesamt %3</translation>
    </message>
    <message>
        <source>%1, %2: no composite</source>
        <translation>%1, %2: kein Gesamtwert</translation>
    </message>
    <message>
        <source>critical: %1</source>
        <translation>kritisch: %1</translation>
    </message>
    <message>
        <source>Planner from %1 to %2, members shown: %3.</source>
        <translation>Planer vom %1 bis %2, angezeigte Mitglieder: %3.</translation>
    </message>
    <message>
        <source>The team is lowest on %1 (%2) and highest on %3 (%4).</source>
        <translation>Das Team steht am tiefsten am %1 (%2) und am höchsten am %3 (%4).</translation>
    </message>
    <message>
        <source>No critical days in the range.</source>
        <translation>Keine kritischen Tage im Zeitraum.</translation>
    </message>
    <message>
        <source>Critical days: %1.</source>
        <translation>Kritische Tage: %1.</translation>
    </message>
    <message>
        <source>Critical days not read: %1.</source>
        <translation>Nicht vorgelesene kritische Tage: %1.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Critical members</source>
        <translation>Kritische Mitglieder</translation>
    </message>
    <message>
        <source>composite</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>one critical cycle</source>
        <translation>ein kritischer Zyklus</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three or four</source>
        <translation>drei oder vier</translation>
    </message>
</context>
<context>
    <name>PlannerCommand</name>
    <message>
        <source>Cyclora planner</source>
        <translation>Cyclora-Planer</translation>
    </message>
    <message>
        <source>the planner is %1 inches high, and an SVG may be at most %2; export a PDF instead</source>
        <translation>der Planer ist %1 Zoll hoch, ein SVG darf höchstens %2 sein; exportieren Sie stattdessen ein PDF</translation>
    </message>
    <message>
        <source>the planner would be %1 x %2 pixels, and a PNG may have at most %3 rows and %4 pixels; lower --dpi or export a PDF instead</source>
        <translation>der Planer hätte %1 x %2 Pixel, ein PNG darf höchstens %3 Zeilen und %4 Pixel haben; senken Sie --dpi oder exportieren Sie stattdessen ein PDF</translation>
    </message>
    <message>
        <source>the range from %1 to %2 has %3 days, and a planner at most %4</source>
        <translation>der Zeitraum vom %1 bis %2 hat %3 Tage, ein Planer höchstens %4</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Critical days in %1</source>
        <translation>Kritische Tage in %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>systemctl --user %1 failed: %2</source>
        <translation>systemctl --user %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>systemd starts no program whose path holds a quote, a backslash or a control character: %1</source>
        <translation>systemd startet kein Programm, dessen Pfad ein Anführungszeichen, einen Backslash oder ein Steuerzeichen enthält: %1</translation>
    </message>
    <message>
        <source>There is no systemd user instance here, so an autostart entry now reminds you of the critical days in %1 each time you log in.</source>
        <translation>Hier gibt es keine systemd-Benutzerinstanz, daher erinnert Sie jetzt ein Autostart-Eintrag bei jeder Anmeldung an die kritischen Tage in %1.</translation>
    </message>
    <message>
        <source>A systemd timer now reminds you of the critical days in %1 every day at %2.</source>
        <translation>Ein systemd-Timer erinnert Sie jetzt jeden Tag um %2 an die kritischen Tage in %1.</translation>
    </message>
    <message>
        <source>The reminder of %1 is off.</source>
        <translation>Die Erinnerung für %1 ist aus.</translation>
    </message>
    <message>
        <source>%1 had no reminder.</source>
        <translation>%1 hatte keine Erinnerung.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>sein Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cyclora: the critical days in %1</source>
        <translation>Cyclora: die kritischen Tage in %1</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>%1: OUT must be a .json or .csv file, or - for JSON on standard output</source>
        <translation>%1: OUT muss eine .json- oder .csv-Datei sein oder - für JSON auf der Standardausgabe</translation>
    </message>
    <message>
        <source>--upcoming takes a number of days from 1 to %1</source>
        <translation>--upcoming erwartet eine Anzahl Tage von 1 bis %1</translation>
    </message>
    <message>
        <source>%1: OUT must be an .ics file</source>
        <translation>%1: OUT muss eine .ics-Datei sein</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Das leere Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge in der Systemregistrierung wurden entfernt und die INI-Datei (falls vorhanden) gelöscht.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Nicht alle Einträge der Systemregistrierung (oder die INI-Datei) wurden entfernt.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>Failed to print %1.</source>
        <translation>%1 konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Cyclor aFiles (*.zyk)</source>
        <translation>Cyclora-Dateien (*.zyk)</translation>
    </message>
    <message>
        <source>Cyclora Document</source>
        <translation>Cyclora-Dokument</translation>
    </message>
    <message>
        <source>Protecting the passwords of %1...</source>
        <translation>Die Kennwörter von %1 werden geschützt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TeamJson</name>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>%1: not a whole number from -2147483648 to 2147483647</source>
        <translation>%1: keine ganze Zahl von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>%1: not a string</source>
        <translation>%1: keine Zeichenkette</translation>
    </message>
    <message>
        <source>%1: not an object</source>
        <translation>%1: kein Objekt</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: unbekannter Schlüssel „%2“</translation>
    </message>
    <message>
        <source>%1: not an array</source>
        <translation>%1: kein Array</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <translation>%1: unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1: not a whole password hash</source>
        <translation>%1: kein vollständiger Passwort-Hash</translation>
    </message>
</context>
</TS>
