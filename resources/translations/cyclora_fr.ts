<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CCycloraView</name>
    <message>
        <source>Legend: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no team members in currently open file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, go to menu, select &quot;Setting&quot;, &quot;Team Members&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to  add  an entry  in  current  file ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <comment>The birth date in a member&apos;s label: d or dd the day, M or MM the month, yyyy the year</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Unexpected file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Team Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please enter correct Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please re-entry password or select &apos;Cancel&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Please re-type  Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTeamMembersDlg</name>
    <message>
        <source>Adding new member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In non Leap year the number of days 
     in February is less then 29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of days in %1 
 should not exceed  %2</source>
        <comment>%1 the month&apos;s name, %2 its number of days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Name or press Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Name you  enter already exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this member?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Setup: removing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTeamSetupDlg</name>
    <message>
        <source>Please check  entries!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare composite graphs: up to six members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Physical graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Itellectual graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Emotional graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Intuitive graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Composite(Integral) graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Female graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, delete, edit team members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Display permitions for every member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display member On//Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle AutoStretch/Normal View </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size-to-fit On//Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Drawing Pen Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute View of Composite Graph </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composite Graph Size-to-fit On//Of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One year backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One month backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set  current date in view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One year forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year forward</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>%1: IN must be a .zyk or .json file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: OUT must be a .zyk or .json file, or - for standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Cyclora Version 1.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by Loomwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Cyclora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have the Box  checked to Display  this Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclora: Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter pasword up to 8 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To cancel Password  click &apos;New  Password&apos; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>then click &apos;OK&apos; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>female gender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup / Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name,  Nick, ets..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year (four digit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>femail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset  Cycles </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bios(+ / _)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team members:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menstrual  cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>display graph </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last known date when cycle started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year (for digit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menstrual  cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Password set !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set your specific numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovulation day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20-33</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10-22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Cyclora chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: OUT must be a .png, .pdf or .svg file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--curves takes any of physical,intellectual,emotional,intuitive,composite,female, separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the picture could not be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>cyclora: no display to open the window on; --export and --convert need none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>Cyclora draws biorhythm charts for a team.
Without these options it opens its window: cyclora [FILE.zyk], /p FILE, /pt FILE PRINTER DRIVER PORT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert team file or JSON IN to OUT (.zyk, .json, or - for JSON on standard output).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the chart of the team file into OUT (.png, .pdf, .svg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG resolution (default 200).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the window five days before this date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the thin pen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the composite with the fixed factor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUT for --convert, the team file for --export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: cyclora --convert IN OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: cyclora --export OUT FILE.zyk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dpi takes a whole number from 1 to 2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--today takes a date as YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Getting Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Biorhythm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
  The program starts with a blank display.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
  If some entries were made and saved in previous </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sessions, an appropriate file should be opened </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by clicking on menu items &apos;File&apos;, &apos;Open&apos; or by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selecting it from the list of recent files: &apos;File&apos;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file name.   <byte value="xd"/>
<byte value="xd"/>
  To start a new group, which will be </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved in a separate file later (by choosing &apos;File&apos;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Save&apos; or &apos;Save as&apos;) click on menu items </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Setting&apos;, &apos;Team Members&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Save&apos; or &apos;Save as&apos;) click on menuitems </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
  The program can display and print Biorhythm (by month) for one or more persons  (family, sport team, task group, close friends, etc.). Entries for a group can be saved in a separate file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  A Composite graph is a sum of selected BIO-waves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Composite graphs can be compared for selected members (up to six) on the same coordinate grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> This is convenient to estimate their consistency: if phases of members&apos; curves are close, then there is a chance that these people are compatible and can cooperate better at a given time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  For female members a menstrual cycle can be included (optionally protected by password).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Every BIO-cycle (Emotional, Intellectual, Physical, Intuitive, Female) can be individually tuned for every member by correcting period and phase of particular rhythm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
               &apos;Team Members&apos;.......used to Add, Edit, and Delete team members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Display Members&apos;....starts Dialog Box to turn On/Off Graphs for				    individual team member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Normal View&apos;......... toggles View between Resize-To-Fit and					  Absolute View mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Pen Width&apos;............toggles graphs line width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Stretch Composite&apos;..toggles Composite (Summary) Graph			amplitude between Absolute and Resize-To-Fit mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since the nineteenth century some studies began on certain life rhythms. Currently, the theory states that human activity goes through regular high and low periods, based upon four different cycles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
 - 38-Day Cycle for Intuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 33-Day Cycle for Intellectual Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 23-Day Cycle for Physical Strength And Endurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 28-Day Cycle for Emotional Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  Defenders of Biorhythm theory not only establish calendars for the high and low periods of our vitality, they also claim to be able to forecast critical dates upon which the individual, in a state of least resistance, will be exposed to greater risks than normally. There are different interpretations of graphs. One interpretation is that critical days are when a curve intersects the horizontal (time)  axis and high days are represented by portion of  the curve above the time axis. Another states that critical dates are at the points where the sine wave is changing direction (at highest and lowest points) and high days correspond to the positive (rising) portion of the curve.  In any case, if two or more curves change phase simultaneously, then particular care should be taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  Need to be noticed that the amplitude of a sine wave represents relative, not absolute value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  For those who is looking for serious reading can look for listed books:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Astrology, the Lunar Effect, and Biorhythm&apos; in Pseudoscience and the Paranormal, Terence Hines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Comprehensive review of biorhythm theory&apos; in Psychological Reports, Terence M. Hines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Biorhythms: Evaluating a Pseudoscience&apos; in The Zetetic (Skeptical Inquirer), William Sims Bainbridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;biorhythms&apos; in The Skeptic&apos;s Dictionary, Robert Todd Carroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;biorhythms&apos; in An Encyclopedia of Claims, Frauds, and Hoaxes of the Occult and Supernatural, James Randi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  More popular introduction can easily be found on the Internet by using any search engine and keyword &apos;biorhythm&apos;. There are plenty of sites with detailed explanations, sometimes duplicates each other.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar	Cntr+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;Graphs	Cntr+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Team Members	Ctr+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display Members	Cntr+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal View	Cntr+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen &amp;Width	Cntr+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stretch Composite	Cntr+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi&amp;nts </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Cyclora...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to print %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclor aFiles (*.zyk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclora Document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
