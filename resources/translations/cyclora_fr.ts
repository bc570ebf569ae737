<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BestDaysCommand</name>
    <message>
        <source>--count takes a whole number from 1 on</source>
        <translation>--count attend un nombre entier à partir de 1</translation>
    </message>
</context>
<context>
    <name>CBestDaysDlg</name>
    <message>
        <source>Day	Score</source>
        <translation>Jour	Score</translation>
    </message>
    <message>
        <source>&amp;Show on Chart</source>
        <translation>Affic&amp;her sur le graphique</translation>
    </message>
</context>
<context>
    <name>CCalendarExportCommand</name>
    <message>
        <source>The calendar cannot be written: %1.</source>
        <translation>Impossible d&apos;écrire le calendrier : %1.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exporter le calendrier</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Critical days written to %1: %2</source>
        <translation>Jours critiques écrits dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>CCompatibilityDlg</name>
    <message>
        <source>No members are shown.</source>
        <translation>Aucun membre n&apos;est affiché.</translation>
    </message>
    <message>
        <source>%1 is not a date: write it as %2 or %3. The grid still shows %4.</source>
        <translation>%1 n&apos;est pas une date : écrivez-la sous la forme %2 ou %3. Le tableau affiche toujours le %4.</translation>
    </message>
</context>
<context>
    <name>CContactsCommands</name>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Members</source>
        <translation>Importer des membres</translation>
    </message>
    <message>
        <source>%1 must end in .vcf (vCard) or .csv.</source>
        <translation>%1 doit se terminer par .vcf (vCard) ou .csv.</translation>
    </message>
    <message>
        <source>vCard files (*.vcf)</source>
        <translation>Fichiers vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Members</source>
        <translation>Exporter les membres</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.csv)</source>
        <translation>Contacts (*.vcf *.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>CCycloraApp</name>
    <message>
        <source>cyclora: --day takes a date as YYYY-MM-DD: %1</source>
        <translation>cyclora : --day attend une date au format AAAA-MM-JJ : %1</translation>
    </message>
</context>
<context>
    <name>CCycloraView</name>
    <message>
        <source>Legend: </source>
        <translation>Légende : </translation>
    </message>
    <message>
        <source>composite</source>
        <translation>composite</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>émotionnel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectuel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physique</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitif</translation>
    </message>
    <message>
        <source>female</source>
        <translation>cycle féminin</translation>
    </message>
    <message>
        <source>There are no team members in currently open file!</source>
        <translation>Le fichier ouvert ne contient aucun membre !</translation>
    </message>
    <message>
        <source>Please, go to menu, select &quot;Setting&quot;, &quot;Team Members&quot;</source>
        <translation>Choisissez «&#xa0;Paramètres&#xa0;», «&#xa0;Membres de l&apos;équipe&#xa0;»</translation>
    </message>
    <message>
        <source>to  add  an entry  in  current  file ...</source>
        <translation>pour ajouter une entrée au fichier ...</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <comment>The birth date in a member&apos;s label: d or dd the day, M or MM the month, yyyy the year</comment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>period</source>
        <translation>règles</translation>
    </message>
    <message>
        <source>ovulation</source>
        <translation>ovulation</translation>
    </message>
    <message>
        <source>aesthetic</source>
        <translation>esthétique</translation>
    </message>
    <message>
        <source>awareness</source>
        <translation>conscience</translation>
    </message>
    <message>
        <source>spiritual</source>
        <translation>spirituel</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>double</source>
        <translation>double</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triple</translation>
    </message>
    <message>
        <source>double critical</source>
        <translation>doublement critique</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>%1 is larger than a team file can be (%2 MB).</source>
        <translation>%1 est plus grand qu&apos;un fichier d&apos;équipe ne peut l&apos;être (%2 Mo).</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>There is not enough memory to open %1.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour ouvrir %1.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>CImportMembersDlg</name>
    <message>
        <source>Day, month, year (17/5/1990)</source>
        <translation>Jour, mois, année (17/5/1990)</translation>
    </message>
    <message>
        <source>Month, day, year (5/17/1990)</source>
        <translation>Mois, jour, année (5/17/1990)</translation>
    </message>
    <message>
        <source>Year, month, day (1990/5/17)</source>
        <translation>Année, mois, jour (1990/5/17)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>Import Members</source>
        <translation>Importer des membres</translation>
    </message>
    <message>
        <source>People found in %1:</source>
        <translation>Personnes trouvées dans %1 :</translation>
    </message>
    <message>
        <source>&amp;Name column:</source>
        <translation>Colonne du &amp;nom :</translation>
    </message>
    <message>
        <source>&amp;Family name column:</source>
        <translation>Colonne du nom de &amp;famille :</translation>
    </message>
    <message>
        <source>&amp;Birthday column:</source>
        <translation>Colonne de l&apos;&amp;anniversaire :</translation>
    </message>
    <message>
        <source>&amp;Date order:</source>
        <translation>&amp;Ordre de la date :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>To be added: %1 of %2 people found.</source>
        <translation>À ajouter : %1 des %2 personnes trouvées.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Team Setup</source>
        <translation>Configuration de l&apos;équipe</translation>
    </message>
    <message>
        <source> Please enter correct Password</source>
        <translation>Veuillez saisir le bon mot de passe</translation>
    </message>
    <message>
        <source>Please re-entry password or select &apos;Cancel&apos;</source>
        <translation>Veuillez ressaisir le mot de passe ou choisir «&#xa0;Annuler&#xa0;»</translation>
    </message>
    <message>
        <source> Please re-type  Password</source>
        <translation>Veuillez retaper le mot de passe</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
</context>
<context>
    <name>CPlannerHost</name>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Team, %1: </source>
        <translation>Équipe, %1 : </translation>
    </message>
    <message>
        <source>mean %1</source>
        <translation>moyenne %1</translation>
    </message>
    <message>
        <source>no mean</source>
        <translation>pas de moyenne</translation>
    </message>
    <message>
        <source>critical members: %1</source>
        <translation>membres critiques : %1</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation>%1 semaines</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewWindow</name>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
</context>
<context>
    <name>CRemindersCommand</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>&amp;Remind me every day of the critical days in %1</source>
        <translation>Me &amp;rappeler chaque jour les jours critiques de %1</translation>
    </message>
    <message>
        <source>&amp;Time of day:</source>
        <translation>&amp;Heure :</translation>
    </message>
    <message>
        <source>&amp;Days ahead:</source>
        <translation>&amp;Jours à l&apos;avance :</translation>
    </message>
    <message>
        <source>A systemd timer shows the reminder at this time of day. Where there is no systemd user instance, an autostart entry shows it each time you log in instead.</source>
        <translation>Un minuteur systemd affiche le rappel à cette heure. Là où il n&apos;y a pas d&apos;instance utilisateur de systemd, une entrée de démarrage automatique l&apos;affiche à chaque ouverture de session.</translation>
    </message>
    <message>
        <source>Save the team first: the reminder reads its file every day.</source>
        <translation>Enregistrez d&apos;abord l&apos;équipe : le rappel lit son fichier chaque jour.</translation>
    </message>
</context>
<context>
    <name>CSafeFile</name>
    <message>
        <source>Writing stopped short</source>
        <translation>L’écriture s’est arrêtée avant la fin</translation>
    </message>
    <message>
        <source>Writing was cancelled</source>
        <translation>L’écriture a été annulée</translation>
    </message>
</context>
<context>
    <name>CTeamMembersDlg</name>
    <message>
        <source>Adding new member</source>
        <translation>Ajout d&apos;un nouveau membre</translation>
    </message>
    <message>
        <source>In non Leap year the number of days 
     in February is less then 29</source>
        <translation>Hors année bissextile, février compte 
     moins de 29 jours</translation>
    </message>
    <message>
        <source>The number of days in %1 
 should not exceed  %2</source>
        <comment>%1 the month&apos;s name, %2 its number of days</comment>
        <translation>Le nombre de jours en %1 
 ne doit pas dépasser %2</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>Team Setup</source>
        <translation>Configuration de l&apos;équipe</translation>
    </message>
    <message>
        <source>Please enter Name or press Cancel</source>
        <translation>Veuillez saisir un nom ou cliquer sur «&#xa0;Annuler&#xa0;»</translation>
    </message>
    <message>
        <source>The Name you  enter already exist!</source>
        <translation>Ce nom existe déjà !</translation>
    </message>
    <message>
        <source>Birthday Setup</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Delete this member?</source>
        <translation>Supprimer ce membre ?</translation>
    </message>
    <message>
        <source>Team Setup: removing...</source>
        <translation>Configuration de l&apos;équipe : suppression...</translation>
    </message>
</context>
<context>
    <name>CTeamSetupDlg</name>
    <message>
        <source>Please check  entries!</source>
        <translation>Veuillez vérifier les saisies !</translation>
    </message>
</context>
<context>
    <name>CUpDownWidget</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
</context>
<context>
    <name>CViewHost</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Graphique des biorythmes</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>%1: not born yet</source>
        <translation>%1 : pas encore né(e)</translation>
    </message>
    <message>
        <source>(critical)</source>
        <translation>(critique)</translation>
    </message>
    <message>
        <source>%1&apos;s critical days: %2.</source>
        <translation>Jours critiques de %1 : %2.</translation>
    </message>
    <message>
        <source>Biorhythm chart from %1 to %2, members shown: %3.</source>
        <translation>Graphique des biorythmes du %1 au %2, membres affichés : %3.</translation>
    </message>
    <message>
        <source>Composite curves compared.</source>
        <translation>Courbes composites comparées.</translation>
    </message>
    <message>
        <source>Today, %1: %2.</source>
        <translation>Aujourd&apos;hui, %1 : %2.</translation>
    </message>
    <message>
        <source>Members not told: %1.</source>
        <translation>Membres non décrits : %1.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Afficher des pages entières</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Changer d&apos;imprimante et d&apos;options d&apos;impression</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Afficher/masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Compare composite graphs: up to six members</source>
        <translation>Comparer les courbes composites : jusqu&apos;à six membres</translation>
    </message>
    <message>
        <source>Compare </source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Display Physical graph</source>
        <translation>Afficher la courbe physique</translation>
    </message>
    <message>
        <source>Display Itellectual graph</source>
        <translation>Afficher la courbe intellectuelle</translation>
    </message>
    <message>
        <source>Display Emotional graph</source>
        <translation>Afficher la courbe émotionnelle</translation>
    </message>
    <message>
        <source>Display Intuitive graph</source>
        <translation>Afficher la courbe intuitive</translation>
    </message>
    <message>
        <source>Display Composite(Integral) graph</source>
        <translation>Afficher la courbe composite (somme)</translation>
    </message>
    <message>
        <source>Display Female graph</source>
        <translation>Afficher le cycle féminin</translation>
    </message>
    <message>
        <source>Add, delete, edit team members.</source>
        <translation>Ajouter, supprimer, modifier les membres de l&apos;équipe.</translation>
    </message>
    <message>
        <source>Set Display permitions for every member</source>
        <translation>Choisir pour chaque membre s&apos;il est affiché</translation>
    </message>
    <message>
        <source>Display member On//Off</source>
        <translation>Affichage des membres oui/non</translation>
    </message>
    <message>
        <source>Toggle AutoStretch/Normal View </source>
        <translation>Basculer entre la vue ajustée et la vue normale</translation>
    </message>
    <message>
        <source>Size-to-fit On//Off</source>
        <translation>Ajuster à la fenêtre oui/non</translation>
    </message>
    <message>
        <source>Toggle Drawing Pen Width</source>
        <translation>Changer l&apos;épaisseur du trait</translation>
    </message>
    <message>
        <source>Pen Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Absolute View of Composite Graph </source>
        <translation>Courbe composite en taille absolue</translation>
    </message>
    <message>
        <source>Composite Graph Size-to-fit On//Of</source>
        <translation>Ajuster la courbe composite oui/non</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>One year backward</source>
        <translation>Un an en arrière</translation>
    </message>
    <message>
        <source>Year back</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>One month backward</source>
        <translation>Un mois en arrière</translation>
    </message>
    <message>
        <source>Month back</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Set  current date in view</source>
        <translation>Afficher la date d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>Un mois en avant</translation>
    </message>
    <message>
        <source>Month forward</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>One year forward</source>
        <translation>Un an en avant</translation>
    </message>
    <message>
        <source>Year forward</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Display the aesthetic, awareness and spiritual graphs</source>
        <translation>Afficher les courbes esthétique, de perception et spirituelle</translation>
    </message>
    <message>
        <source>Show how closely every pair of shown members runs in step</source>
        <translation>Montrer à quel point chaque paire de membres affichés est en phase</translation>
    </message>
    <message>
        <source>Find the days that suit the shown members best</source>
        <translation>Trouver les jours qui conviennent le mieux aux membres affichés</translation>
    </message>
    <message>
        <source>Write the shown members&apos; critical days into a calendar file</source>
        <translation>Écrire les jours critiques des membres affichés dans un fichier de calendrier</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exporter le calendrier</translation>
    </message>
    <message>
        <source>Mark the critical days on the chart</source>
        <translation>Marquer les jours critiques sur le graphique</translation>
    </message>
    <message>
        <source>Critical Days</source>
        <translation>Jours critiques</translation>
    </message>
    <message>
        <source>Draw the curves in colours that colour-blind eyes tell apart, each with its own pattern</source>
        <translation>Tracer les courbes dans des couleurs que les daltoniens distinguent, chacune avec son propre motif</translation>
    </message>
    <message>
        <source>Colour-Blind Palette</source>
        <translation>Palette pour daltoniens</translation>
    </message>
    <message>
        <source>Show the season at a glance: a row for each shown member, a cell for each day</source>
        <translation>La saison d&apos;un coup d&apos;œil : une ligne par membre affiché, une case par jour</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Add the people of an address book or a spreadsheet to the team</source>
        <translation>Ajouter à l&apos;équipe les personnes d&apos;un carnet d&apos;adresses ou d&apos;un tableur</translation>
    </message>
    <message>
        <source>Import Members</source>
        <translation>Importer des membres</translation>
    </message>
    <message>
        <source>Write the shown members into an address book or a spreadsheet file</source>
        <translation>Écrire les membres affichés dans un fichier de carnet d&apos;adresses ou de tableur</translation>
    </message>
    <message>
        <source>Export Members</source>
        <translation>Exporter les membres</translation>
    </message>
    <message>
        <source>Have the desktop remind you of this team&apos;s critical days every day</source>
        <translation>Faire rappeler chaque jour par le bureau les jours critiques de cette équipe</translation>
    </message>
</context>
<context>
    <name>CompatCommand</name>
    <message>
        <source>%1: OUT must be a .json or .csv file, or - for JSON on standard output</source>
        <translation>%1 : OUT doit être un fichier .json ou .csv, ou - pour du JSON sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>Compatibility</name>
    <message>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>Contacts</name>
    <message>
        <source>This is neither a vCard nor a CSV file.</source>
        <translation>Ce n&apos;est ni un fichier vCard ni un fichier CSV.</translation>
    </message>
    <message>
        <source>no birth date</source>
        <translation>pas de date de naissance</translation>
    </message>
    <message>
        <source>birth date without a year</source>
        <translation>date de naissance sans année</translation>
    </message>
    <message>
        <source>unreadable birth date &apos;%1&apos;</source>
        <translation>date de naissance illisible « %1 »</translation>
    </message>
    <message>
        <source>birth year outside 1000–10000</source>
        <translation>année de naissance hors de 1000–10000</translation>
    </message>
    <message>
        <source>year has two digits</source>
        <translation>l&apos;année a deux chiffres</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>pas de nom</translation>
    </message>
    <message>
        <source>card not closed (line %1)</source>
        <translation>fiche non fermée (ligne %1)</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>already in the team</source>
        <translation>déjà dans l&apos;équipe</translation>
    </message>
    <message>
        <source>name taken: imported as &apos;%1&apos;</source>
        <translation>nom déjà pris : importé comme « %1 »</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignoré : %1</translation>
    </message>
</context>
<context>
    <name>ContactsCommand</name>
    <message>
        <source>%1: TEAM must be a .zyk file, or - for JSON on standard output</source>
        <translation>%1 : TEAM doit être un fichier .zyk, ou - pour du JSON sur la sortie standard</translation>
    </message>
    <message>
        <source>--date-order takes dmy, mdy or ymd</source>
        <translation>--date-order prend dmy, mdy ou ymd</translation>
    </message>
    <message>
        <source>%1: no column of names was found (Name, Full Name, First Name and Last Name, ...)</source>
        <translation>%1 : aucune colonne de noms trouvée (Name, Full Name, First Name et Last Name, ...)</translation>
    </message>
    <message>
        <source>%1: no column of birthdays was found (Birthday, Birth Date, DOB, ...)</source>
        <translation>%1 : aucune colonne d&apos;anniversaires trouvée (Birthday, Birth Date, DOB, ...)</translation>
    </message>
    <message>
        <source>There is not enough memory to hash the passwords.</source>
        <translation>Il n’y a pas assez de mémoire pour chiffrer les mots de passe.</translation>
    </message>
    <message>
        <source>%1: OUT must be a .vcf or .csv file, or - for vCard on standard output</source>
        <translation>%1 : OUT doit être un fichier .vcf ou .csv, ou - pour du vCard sur la sortie standard</translation>
    </message>
    <message>
        <source>%1: the team would have %2 members, and the command line takes at most %3; import them in the window.</source>
        <translation>%1 : l’équipe aurait %2 membres, et la ligne de commande en prend au plus %3 ; importez-les dans la fenêtre.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <source>%1: IN must be a .zyk or .json file</source>
        <translation>%1 : IN doit être un fichier .zyk ou .json</translation>
    </message>
    <message>
        <source>%1: OUT must be a .zyk or .json file, or - for standard output</source>
        <translation>%1 : OUT doit être un fichier .zyk ou .json, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>There is not enough memory to hash the passwords.</source>
        <translation>Mémoire insuffisante pour hacher les mots de passe.</translation>
    </message>
</context>
<context>
    <name>Cycles</name>
    <message>
        <source>the range ends (%1) before it starts (%2)</source>
        <translation>la période se termine (%1) avant de commencer (%2)</translation>
    </message>
    <message>
        <source>the range from %1 to %2 is longer than %3 years</source>
        <translation>la période du %1 au %2 dépasse %3 ans</translation>
    </message>
    <message>
        <source>the range from %1 would run past %2, the last day there is</source>
        <translation>la période à partir du %1 dépasserait le %2, dernier jour possible</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>émotionnel</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellectuel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physique</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>intuitive</source>
        <translation>intuitif</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>aesthetic</source>
        <translation>esthétique</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Esthétique</translation>
    </message>
    <message>
        <source>awareness</source>
        <translation>conscience</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Conscience</translation>
    </message>
    <message>
        <source>spiritual</source>
        <translation>spirituel</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituel</translation>
    </message>
    <message>
        <source>%1 takes a date as YYYY-MM-DD: %2</source>
        <translation>%1 attend une date au format AAAA-MM-JJ : %2</translation>
    </message>
</context>
<context>
    <name>DBusNotifier</name>
    <message>
        <source>Open the chart</source>
        <translation>Ouvrir le graphique</translation>
    </message>
</context>
<context>
    <name>DayReadout</name>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>(critical)</source>
        <translation>(critique)</translation>
    </message>
    <message>
        <source>not born yet</source>
        <translation>pas encore né(e)</translation>
    </message>
    <message>
        <source>composite</source>
        <translation>composite</translation>
    </message>
</context>
<context>
    <name>DayReports</name>
    <message>
        <source>%1: critical day (%2)</source>
        <translation>%1 : jour critique (%2)</translation>
    </message>
    <message>
        <source>%1: double critical day (%2)</source>
        <translation>%1 : jour doublement critique (%2)</translation>
    </message>
    <message>
        <source>%1: triple critical day (%2)</source>
        <translation>%1 : jour triplement critique (%2)</translation>
    </message>
    <message>
        <source>%1: quadruple critical day (%2)</source>
        <translation>%1 : jour quadruplement critique (%2)</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Cyclora Version 1.4</source>
        <translation>Cyclora version 1.4</translation>
    </message>
    <message>
        <source>by Loomwork</source>
        <translation>par Loomwork</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Cyclora</source>
        <translation>À propos de Cyclora</translation>
    </message>
    <message>
        <source>Have the Box  checked to Display  this Member</source>
        <translation>Cocher pour afficher ce membre</translation>
    </message>
    <message>
        <source>Display Members</source>
        <translation>Afficher les membres</translation>
    </message>
    <message>
        <source>Cyclora: Help</source>
        <translation>Cyclora : aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter pasword up to 8 characters</source>
        <translation>Mot de passe de 8 caractères au plus</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Enter New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>To cancel Password  click &apos;New  Password&apos; </source>
        <translation>Pour supprimer le mot de passe, cliquez sur «&#xa0;Effacer&#xa0;»</translation>
    </message>
    <message>
        <source>then click &apos;OK&apos; button</source>
        <translation>puis sur «&#xa0;OK&#xa0;»</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Add member</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>female gender</source>
        <translation>féminin</translation>
    </message>
    <message>
        <source>Setup / Edit</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Name,  Nick, ets..</source>
        <translation>Nom, surnom, etc.</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Né le</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year (four digit)</source>
        <translation>Année (4 chiffres)</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>femail </source>
        <translation>Cycle féminin</translation>
    </message>
    <message>
        <source>Delete member</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset  Cycles </source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Bios(+ / _)</source>
        <translation>Phase (+ / -)</translation>
    </message>
    <message>
        <source>(days)</source>
        <translation>(jours)</translation>
    </message>
    <message>
        <source>Team members:</source>
        <translation>Membres de l&apos;équipe :</translation>
    </message>
    <message>
        <source>menstrual  cycle</source>
        <translation>Cycle menstruel</translation>
    </message>
    <message>
        <source>display graph </source>
        <translation>Afficher la courbe</translation>
    </message>
    <message>
        <source>Last known date when cycle started</source>
        <translation>Dernier début de cycle connu</translation>
    </message>
    <message>
        <source>Year (for digit)</source>
        <translation>Année (AAAA)</translation>
    </message>
    <message>
        <source>Menstrual  cycle</source>
        <translation>Durée du cycle</translation>
    </message>
    <message>
        <source>No Password set !</source>
        <translation>Aucun mot de passe !</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Please set your specific numbers</source>
        <translation>Indiquez vos propres valeurs</translation>
    </message>
    <message>
        <source>Ovulation day</source>
        <translation>Jour d&apos;ovulation</translation>
    </message>
    <message>
        <source>Team Setup</source>
        <translation>Configuration de l&apos;équipe</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>Cycles to weigh</source>
        <translation>Cycles pris en compte</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Physique</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>É&amp;motionnel</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Intellectuel</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>In&amp;tuitif</translation>
    </message>
    <message>
        <source>The best days (double-click one to show it on the chart):</source>
        <translation>Les meilleurs jours (double-cliquez sur l&apos;un d&apos;eux pour l&apos;afficher) :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Best Days</source>
        <translation>Meilleurs jours</translation>
    </message>
    <message>
        <source>&amp;Cycle:</source>
        <translation>&amp;Cycle :</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>Team Compatibility</source>
        <translation>Compatibilité de l&apos;équipe</translation>
    </message>
    <message>
        <source>Compatibility of the &amp;shown members, 100 in step, 0 opposite:</source>
        <translation>Compatibilité des membres &amp;affichés, 100 en phase, 0 opposés :</translation>
    </message>
    <message>
        <source>License GPL-3.0-or-later</source>
        <translation>Licence GPL-3.0-or-later</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Cyclora chart</source>
        <translation>Graphique Cyclora</translation>
    </message>
    <message>
        <source>%1: OUT must be a .png, .pdf or .svg file</source>
        <translation>%1 : OUT doit être un fichier .png, .pdf ou .svg</translation>
    </message>
    <message>
        <source>the chart is %1 inches high, and an SVG may be at most %2 (%3 stacked members); export a PDF instead</source>
        <translation>le graphique mesure %1 pouces de haut, et un SVG peut mesurer au plus %2 (%3 membres empilés) ; exportez plutôt un PDF</translation>
    </message>
    <message>
        <source>the chart would be %1 x %2 pixels, and a PNG may have at most %3 rows and %4 pixels; lower --dpi or export a PDF instead</source>
        <translation>le graphique ferait %1 x %2 pixels, et un PNG peut avoir au plus %3 lignes et %4 pixels ; baissez --dpi ou exportez plutôt un PDF</translation>
    </message>
    <message>
        <source>the chart would take %1 pages, and a PDF may have at most %2 (%3 stacked members); show fewer members, or draw the team&apos;s season with --planner instead</source>
        <translation>le graphique occuperait %1 pages, et un PDF peut en avoir au plus %2 (%3 membres empilés) ; affichez moins de membres, ou dessinez plutôt la saison de l&apos;équipe avec --planner</translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>cyclora: no display to open the window on; --export and --convert need none</source>
        <translation>cyclora : aucun écran où ouvrir la fenêtre ; --export et --convert n&apos;en ont pas besoin</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>Cyclora draws biorhythm charts for a team.
Without these options it opens its window: cyclora [FILE.zyk], /p FILE, /pt FILE PRINTER DRIVER PORT.</source>
        <translation>Cyclora trace les biorythmes d&apos;une équipe.
Sans ces options, il ouvre sa fenêtre : cyclora [FICHIER.zyk], /p FICHIER, /pt FICHIER IMPRIMANTE PILOTE PORT.</translation>
    </message>
    <message>
        <source>Convert team file or JSON IN to OUT (.zyk, .json, or - for JSON on standard output).</source>
        <translation>Convertir le fichier d&apos;équipe ou le JSON IN en OUT (.zyk, .json, ou - pour du JSON sur la sortie standard).</translation>
    </message>
    <message>
        <source>Draw the chart of the team file into OUT (.png, .pdf, .svg).</source>
        <translation>Tracer le graphique du fichier d&apos;équipe dans OUT (.png, .pdf, .svg).</translation>
    </message>
    <message>
        <source>PNG resolution (default 200).</source>
        <translation>Résolution du PNG (200 par défaut).</translation>
    </message>
    <message>
        <source>Compare mode.</source>
        <translation>Mode comparaison.</translation>
    </message>
    <message>
        <source>Use the thin pen.</source>
        <translation>Utiliser le trait fin.</translation>
    </message>
    <message>
        <source>Draw the composite with the fixed factor.</source>
        <translation>Tracer la courbe composite avec le facteur fixe.</translation>
    </message>
    <message>
        <source>--dpi takes a whole number from 1 to 2400</source>
        <translation>--dpi attend un nombre entier de 1 à 2400</translation>
    </message>
    <message>
        <source>Write every shown member&apos;s values and critical days into OUT (.json, .csv, or - for JSON on standard output).</source>
        <translation>Écrire les valeurs et les jours critiques de chaque membre affiché dans OUT (.json, .csv, ou - pour du JSON sur la sortie standard).</translation>
    </message>
    <message>
        <source>List the shown members&apos; critical days in the next N days.</source>
        <translation>Lister les jours critiques des membres affichés pour les N prochains jours.</translation>
    </message>
    <message>
        <source>Write the shown members&apos; critical days into an iCalendar file.</source>
        <translation>Écrire les jours critiques des membres affichés dans un fichier iCalendar.</translation>
    </message>
    <message>
        <source>OUT for --convert, the team file for the other modes.</source>
        <translation>OUT pour --convert, le fichier d&apos;équipe pour les autres modes.</translation>
    </message>
    <message>
        <source>Write the compatibility of every pair of shown members into OUT (.json, .csv, or - for JSON on standard output).</source>
        <translation>Écrire la compatibilité de chaque paire de membres affichés dans OUT (.json, .csv, ou - pour du JSON sur la sortie standard).</translation>
    </message>
    <message>
        <source>List the best days of the shown members of the team file.</source>
        <translation>Lister les meilleurs jours des membres affichés du fichier d&apos;équipe.</translation>
    </message>
    <message>
        <source>Stand in for today&apos;s date; --export starts its window five days before it.</source>
        <translation>Remplace la date du jour ; --export commence sa période cinq jours avant.</translation>
    </message>
    <message>
        <source>Cycles to weigh (--best-days): any of physical,emotional,intellectual,intuitive.</source>
        <translation>Cycles à prendre en compte (--best-days) : n&apos;importe lesquels de physical,emotional,intellectual,intuitive.</translation>
    </message>
    <message>
        <source>How many days to list (--best-days, default 10).</source>
        <translation>Nombre de jours à lister (--best-days, 10 par défaut).</translation>
    </message>
    <message>
        <source>Curves to draw: any of physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual.</source>
        <translation>Courbes à tracer : n&apos;importe lesquelles de physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual.</translation>
    </message>
    <message>
        <source>--curves takes any of physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual, separated by commas</source>
        <translation>--curves accepte n&apos;importe lesquels de physical,intellectual,emotional,intuitive,composite,female,aesthetic,awareness,spiritual, séparés par des virgules</translation>
    </message>
    <message>
        <source>Mark the critical days.</source>
        <translation>Marquer les jours critiques.</translation>
    </message>
    <message>
        <source>Curve colours: standard, or colorblind for a colour-blind-safe palette with a pattern for each curve.</source>
        <translation>Couleurs des courbes : standard, ou colorblind pour une palette adaptée aux daltoniens avec un motif par courbe.</translation>
    </message>
    <message>
        <source>--palette takes standard or colorblind</source>
        <translation>--palette attend standard ou colorblind</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>usage : %1</translation>
    </message>
    <message>
        <source>Only one of --%1 and --%2 can be given.</source>
        <translation>Une seule des options --%1 et --%2 peut être donnée.</translation>
    </message>
    <message>
        <source>--%1 does not apply to --%2.</source>
        <translation>--%1 ne s&apos;applique pas à --%2.</translation>
    </message>
    <message>
        <source>--cycles takes any of physical,emotional,intellectual,intuitive, separated by commas</source>
        <translation>--cycles accepte n&apos;importe lesquels de physical,emotional,intellectual,intuitive, séparés par des virgules</translation>
    </message>
    <message>
        <source>Draw the planner of the team file into OUT (.png, .pdf, .svg): a cell for each shown member and day, at 100 dpi unless --dpi says otherwise.</source>
        <translation>Dessiner le planificateur du fichier d&apos;équipe dans OUT (.png, .pdf, .svg) : une case par membre affiché et par jour, à 100 dpi sauf si --dpi en indique une autre.</translation>
    </message>
    <message>
        <source>First day of the report, calendar, planner or best days.</source>
        <translation>Premier jour du rapport, du calendrier, du planificateur ou des meilleurs jours.</translation>
    </message>
    <message>
        <source>Last day of the report, calendar, planner or best days.</source>
        <translation>Dernier jour du rapport, du calendrier, du planificateur ou des meilleurs jours.</translation>
    </message>
    <message>
        <source>Add the people of a vCard or CSV file IN to the team file (created if missing; - for JSON on standard output).</source>
        <translation>Ajouter les personnes d&apos;un fichier vCard ou CSV IN au fichier d&apos;équipe (créé s&apos;il manque ; - pour du JSON sur la sortie standard).</translation>
    </message>
    <message>
        <source>Write the shown members of the team file into OUT (.vcf, .csv).</source>
        <translation>Écrire les membres affichés du fichier d&apos;équipe dans OUT (.vcf, .csv).</translation>
    </message>
    <message>
        <source>Order of slashed dates in a CSV file (--import): dmy, mdy or ymd.</source>
        <translation>Ordre des dates à barres obliques d&apos;un fichier CSV (--import) : dmy, mdy ou ymd.</translation>
    </message>
    <message>
        <source>Show a desktop notification of the shown members&apos; coming critical days.</source>
        <translation>Afficher une notification de bureau des prochains jours critiques des membres affichés.</translation>
    </message>
    <message>
        <source>Remind of the team&apos;s critical days every day: a systemd user timer, or an autostart entry where there is no systemd user instance.</source>
        <translation>Rappeler chaque jour les jours critiques de l&apos;équipe : un minuteur utilisateur systemd, ou une entrée de démarrage automatique là où il n&apos;y a pas d&apos;instance utilisateur de systemd.</translation>
    </message>
    <message>
        <source>Remove the team&apos;s reminder.</source>
        <translation>Supprimer le rappel de l&apos;équipe.</translation>
    </message>
    <message>
        <source>How many days after today a reminder looks ahead (1 to 14, default 1).</source>
        <translation>Combien de jours après aujourd&apos;hui un rappel regarde à l&apos;avance (1 à 14, par défaut 1).</translation>
    </message>
    <message>
        <source>When the reminder comes each day (default 08:00).</source>
        <translation>L&apos;heure du rappel chaque jour (par défaut 08:00).</translation>
    </message>
    <message>
        <source>--days takes a whole number from %1 to %2</source>
        <translation>--days attend un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>--at takes a time of day as HH:MM</source>
        <translation>--at attend une heure au format HH:MM</translation>
    </message>
    <message>
        <source>%1 holds %2 members, and the command line takes at most %3.</source>
        <translation>%1 contient %2 membres, et la ligne de commande en prend au plus %3.</translation>
    </message>
    <message>
        <source>%1 is larger than the command line reads (%2 MB); the window opens team and contact files of up to %3 MB.</source>
        <translation>%1 est plus grand que ce que lit la ligne de commande (%2 Mo) ; la fenêtre ouvre les fichiers d’équipe et de contacts jusqu’à %3 Mo.</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Getting Started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Specific Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>About Biorhythm</source>
        <translation>À propos des biorythmes</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  The program starts with a blank display.<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
  Le programme démarre avec un affichage vide.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  If some entries were made and saved in previous </source>
        <translation><byte value="xd"/>
  Si des entrées ont été créées et enregistrées lors de </translation>
    </message>
    <message>
        <source>sessions, an appropriate file should be opened </source>
        <translation>sessions précédentes, ouvrez le fichier correspondant </translation>
    </message>
    <message>
        <source>by clicking on menu items &apos;File&apos;, &apos;Open&apos; or by </source>
        <translation>par les éléments de menu «&#xa0;Fichier&#xa0;», «&#xa0;Ouvrir&#xa0;» ou en </translation>
    </message>
    <message>
        <source>selecting it from the list of recent files: &apos;File&apos;,</source>
        <translation>le choisissant dans la liste des fichiers récents : «&#xa0;Fichier&#xa0;», </translation>
    </message>
    <message>
        <source>file name.   <byte value="xd"/>
<byte value="xd"/>
  To start a new group, which will be </source>
        <translation>nom du fichier.   <byte value="xd"/>
<byte value="xd"/>
  Pour créer un nouveau groupe, qui sera </translation>
    </message>
    <message>
        <source>saved in a separate file later (by choosing &apos;File&apos;,</source>
        <translation>enregistré plus tard dans un fichier à part (par «&#xa0;Fichier&#xa0;», </translation>
    </message>
    <message>
        <source>&apos;Save&apos; or &apos;Save as&apos;) click on menu items </source>
        <translation>«&#xa0;Enregistrer&#xa0;» ou «&#xa0;Enregistrer sous&#xa0;»), cliquez sur les éléments de menu </translation>
    </message>
    <message>
        <source>&apos;Setting&apos;, &apos;Team Members&apos;.</source>
        <translation>«&#xa0;Paramètres&#xa0;», «&#xa0;Membres de l&apos;équipe&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;Save&apos; or &apos;Save as&apos;) click on menuitems </source>
        <translation>«&#xa0;Enregistrer&#xa0;» ou «&#xa0;Enregistrer sous&#xa0;»), cliquez sur les éléments de menu </translation>
    </message>
    <message>
        <source><byte value="xd"/>
  The program can display and print Biorhythm (by month) for one or more persons  (family, sport team, task group, close friends, etc.). Entries for a group can be saved in a separate file.</source>
        <translation><byte value="xd"/>
  Le programme affiche et imprime les biorythmes (par mois) d&apos;une ou de plusieurs personnes (famille, équipe sportive, groupe de travail, amis proches, etc.). Les entrées d&apos;un groupe peuvent être enregistrées dans un fichier à part.</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  A Composite graph is a sum of selected BIO-waves.</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  La courbe composite est la somme des biorythmes choisis.</translation>
    </message>
    <message>
        <source> Composite graphs can be compared for selected members (up to six) on the same coordinate grid.</source>
        <translation> Les courbes composites de membres choisis (jusqu&apos;à six) peuvent être comparées sur la même grille.</translation>
    </message>
    <message>
        <source> This is convenient to estimate their consistency: if phases of members&apos; curves are close, then there is a chance that these people are compatible and can cooperate better at a given time.</source>
        <translation> Cela permet d&apos;estimer leur accord : si les phases de leurs courbes sont proches, il y a des chances que ces personnes s&apos;entendent et coopèrent mieux à ce moment-là.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  For female members a menstrual cycle can be included (optionally protected by password).</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Pour les membres féminins, le cycle menstruel peut être ajouté (protégé par un mot de passe si on le souhaite).</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Every BIO-cycle (Emotional, Intellectual, Physical, Intuitive, Female) can be individually tuned for every member by correcting period and phase of particular rhythm.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Chaque biorythme (émotionnel, intellectuel, physique, intuitif, féminin) peut être réglé pour chaque membre en corrigeant la période et la phase du rythme concerné.</translation>
    </message>
    <message>
        <source>  Setting:</source>
        <translation>  Paramètres :</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
               &apos;Team Members&apos;.......used to Add, Edit, and Delete team members</source>
        <translation> <byte value="xd"/>
               «&#xa0;Membres de l&apos;équipe&#xa0;»....ajouter, modifier et supprimer des membres</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Display Members&apos;....starts Dialog Box to turn On/Off Graphs for				    individual team member</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               «&#xa0;Afficher les membres&#xa0;»...ouvre une boîte de dialogue qui affiche ou				    masque les courbes de chaque membre</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Normal View&apos;......... toggles View between Resize-To-Fit and					  Absolute View mode</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               «&#xa0;Vue normale&#xa0;»......... bascule entre la vue ajustée et					  la vue en taille réelle</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Pen Width&apos;............toggles graphs line width</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               «&#xa0;Épaisseur du trait&#xa0;»....change l&apos;épaisseur des courbes</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
               &apos;Stretch Composite&apos;..toggles Composite (Summary) Graph			amplitude between Absolute and Resize-To-Fit mode</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
               «&#xa0;Étirer la courbe composite&#xa0;»..bascule l&apos;amplitude de la courbe composite (somme)			entre taille réelle et taille ajustée</translation>
    </message>
    <message>
        <source>Since the nineteenth century some studies began on certain life rhythms. Currently, the theory states that human activity goes through regular high and low periods, based upon four different cycles:</source>
        <translation>Depuis le XIXe siècle, certains rythmes de la vie font l&apos;objet d&apos;études. Selon la théorie actuelle, l&apos;activité humaine passe par des périodes hautes et basses régulières, fondées sur quatre cycles différents :</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
 - 38-Day Cycle for Intuitive</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
 - cycle de 38 jours pour l&apos;intuition</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 33-Day Cycle for Intellectual Activity</source>
        <translation> <byte value="xd"/>
 - cycle de 33 jours pour l&apos;activité intellectuelle</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 23-Day Cycle for Physical Strength And Endurance</source>
        <translation> <byte value="xd"/>
 - cycle de 23 jours pour la force physique et l&apos;endurance</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
 - 28-Day Cycle for Emotional Activity</source>
        <translation> <byte value="xd"/>
 - cycle de 28 jours pour l&apos;activité émotionnelle</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  Defenders of Biorhythm theory not only establish calendars for the high and low periods of our vitality, they also claim to be able to forecast critical dates upon which the individual, in a state of least resistance, will be exposed to greater risks than normally. There are different interpretations of graphs. One interpretation is that critical days are when a curve intersects the horizontal (time)  axis and high days are represented by portion of  the curve above the time axis. Another states that critical dates are at the points where the sine wave is changing direction (at highest and lowest points) and high days correspond to the positive (rising) portion of the curve.  In any case, if two or more curves change phase simultaneously, then particular care should be taken.</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  Les défenseurs de la théorie des biorythmes ne se contentent pas d&apos;établir des calendriers des périodes hautes et basses de notre vitalité : ils affirment aussi pouvoir prévoir des jours critiques où l&apos;individu, dans un état de moindre résistance, serait exposé à des risques plus grands que d&apos;ordinaire. Les courbes s&apos;interprètent de plusieurs façons. Selon une interprétation, les jours critiques sont ceux où une courbe coupe l&apos;axe horizontal (du temps), et les jours favorables correspondent à la partie de la courbe située au-dessus de cet axe. Selon une autre, les jours critiques se situent là où la sinusoïde change de sens (à ses points les plus hauts et les plus bas), et les jours favorables correspondent à la partie montante de la courbe. Dans tous les cas, lorsque deux courbes ou plus changent de phase en même temps, il convient d&apos;être particulièrement prudent.</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  Need to be noticed that the amplitude of a sine wave represents relative, not absolute value.</source>
        <translation> <byte value="xd"/>
  Il faut noter que l&apos;amplitude d&apos;une sinusoïde représente une valeur relative, et non absolue.</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  For those who is looking for serious reading can look for listed books:</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  Pour une lecture sérieuse, on pourra consulter les ouvrages suivants :</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Astrology, the Lunar Effect, and Biorhythm&apos; in Pseudoscience and the Paranormal, Terence Hines</source>
        <translation> <byte value="xd"/>
  «&#xa0;Astrology, the Lunar Effect, and Biorhythm&#xa0;», dans Pseudoscience and the Paranormal, Terence Hines</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Comprehensive review of biorhythm theory&apos; in Psychological Reports, Terence M. Hines</source>
        <translation> <byte value="xd"/>
  «&#xa0;Comprehensive review of biorhythm theory&#xa0;», dans Psychological Reports, Terence M. Hines</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;Biorhythms: Evaluating a Pseudoscience&apos; in The Zetetic (Skeptical Inquirer), William Sims Bainbridge</source>
        <translation> <byte value="xd"/>
  «&#xa0;Biorhythms: Evaluating a Pseudoscience&#xa0;», dans The Zetetic (Skeptical Inquirer), William Sims Bainbridge</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;biorhythms&apos; in The Skeptic&apos;s Dictionary, Robert Todd Carroll</source>
        <translation> <byte value="xd"/>
  «&#xa0;biorhythms&#xa0;», dans The Skeptic’s Dictionary, Robert Todd Carroll</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
  &apos;biorhythms&apos; in An Encyclopedia of Claims, Frauds, and Hoaxes of the Occult and Supernatural, James Randi</source>
        <translation> <byte value="xd"/>
  «&#xa0;biorhythms&#xa0;», dans An Encyclopedia of Claims, Frauds, and Hoaxes of the Occult and Supernatural, James Randi</translation>
    </message>
    <message>
        <source> <byte value="xd"/>
<byte value="xd"/>
  More popular introduction can easily be found on the Internet by using any search engine and keyword &apos;biorhythm&apos;. There are plenty of sites with detailed explanations, sometimes duplicates each other.</source>
        <translation> <byte value="xd"/>
<byte value="xd"/>
  On trouve facilement une introduction plus accessible sur Internet, avec n&apos;importe quel moteur de recherche et le mot-clé «&#xa0;biorythme&#xa0;». De nombreux sites donnent des explications détaillées, qui se recoupent parfois.</translation>
    </message>
    <message>
        <source>More Features</source>
        <translation>Autres fonctions</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  Critical Days (menu &apos;View&apos;, or the last toolbar button): a day on which a curve crosses its axis is critical for that cycle. The crossings are ringed on the curves, the secondary cycles&apos; too; a day critical for two cycles is framed on the calendar row, one critical for three or more framed twice; in compare mode a diamond marks such a day on a member&apos;s composite. The choice is kept for the next start.</source>
        <translation><byte value="xd"/>
  Jours critiques (menu «&#xa0;Affichage&#xa0;» ou dernier bouton de la barre d&apos;outils)&#xa0;: un jour où une courbe coupe son axe est critique pour ce cycle. Les croisements sont entourés sur les courbes, ceux des cycles secondaires aussi ; un jour critique pour deux cycles est encadré sur la ligne du calendrier, un jour critique pour trois ou plus l&apos;est deux fois ; en mode comparaison, un losange marque un tel jour sur la courbe composite du membre. Le choix est conservé pour le prochain lancement.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Day cursor: with the chart focused (a frame round it says so), Left and Right move the cursor a day, Up and Down go to another member&apos;s panel, Home goes to today. The status bar and the tooltip tell the day&apos;s values of every curve drawn. Ctrl+PgUp and Ctrl+PgDown turn a month, with Shift a year; Ctrl+Home shows today.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Curseur du jour&#xa0;: quand le graphique a le focus (un cadre l&apos;indique), Gauche et Droite déplacent le curseur d&apos;un jour, Haut et Bas passent au panneau d&apos;un autre membre, Origine revient à aujourd&apos;hui. La barre d&apos;état et l&apos;infobulle donnent les valeurs du jour de chaque courbe tracée. Ctrl+PgUp et Ctrl+PgDown changent de mois, avec Maj d&apos;année ; Ctrl+Origine montre aujourd&apos;hui.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Team Compatibility (menu &apos;Setting&apos;): how closely each pair of shown members runs in step, for one cycle or overall, at a date: 100 in step, 0 opposite. Copy puts the table on the clipboard for a spreadsheet.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Compatibilité de l&apos;équipe (menu «&#xa0;Paramètres&#xa0;»)&#xa0;: à quel point chaque paire de membres affichés est en phase, pour un cycle ou globalement, à une date&#xa0;: 100 en phase, 0 opposés. Copier place le tableau dans le presse-papiers pour un tableur.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Best Days (menu &apos;Setting&apos;): the ten best days of a range for the ticked cycles, leaving out every day that is critical for a shown member. Enter, a double-click or &apos;Show on Chart&apos; moves the chart to the day. An empty list says why; in a big team fewer cycles leave more days.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Meilleurs jours (menu «&#xa0;Paramètres&#xa0;»)&#xa0;: les dix meilleurs jours d&apos;une période pour les cycles cochés, sans les jours critiques d&apos;un membre affiché. Entrée, un double-clic ou «&#xa0;Afficher sur le graphique&#xa0;» amène le graphique à ce jour. Une liste vide dit pourquoi ; dans une grande équipe, moins de cycles laissent plus de jours.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Export Calendar (menu &apos;File&apos;): the shown members&apos; critical days over a range as an iCalendar file, for a calendar program. Dates may be typed as 2026-12-22 or as your locale writes them.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Exporter le calendrier (menu «&#xa0;Fichier&#xa0;»)&#xa0;: les jours critiques des membres affichés sur une période, dans un fichier iCalendar pour un agenda. Les dates se tapent sous la forme 2026-12-22 ou comme votre langue les écrit.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Secondary Cycles (menu &apos;View&apos;): the aesthetic (43 days), awareness (48) and spiritual (53) cycles, dashed and named on a legend row of their own; they stay out of the composite.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Cycles secondaires (menu «&#xa0;Affichage&#xa0;»)&#xa0;: les cycles esthétique (43 jours), de conscience (48) et spirituel (53), en tirets et nommés sur une ligne de légende à part ; ils ne comptent pas dans la courbe composite.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Colour-Blind Palette (menu &apos;View&apos;): colours that stay apart for every kind of colour blindness, and a dash pattern for each curve, shown beside its name in the legend.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Palette pour daltoniens (menu «&#xa0;Affichage&#xa0;»)&#xa0;: des couleurs qui restent distinctes pour toute forme de daltonisme, et un motif de tirets pour chaque courbe, montré à côté de son nom dans la légende.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  In this window Ctrl+Tab and Ctrl+PgDown show the next page, Ctrl+Shift+Tab and Ctrl+PgUp the one before.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Dans cette fenêtre, Ctrl+Tab et Ctrl+PgDown affichent la page suivante, Ctrl+Maj+Tab et Ctrl+PgUp la précédente.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
  Planner (menu &apos;View&apos;): the season at a glance instead of the chart: a row for every shown member, a cell for every day, filled with the member&apos;s composite of the shown cycles, from low (red, or orange in the colour-blind palette) through white to high (green, or blue).</source>
        <translation><byte value="xd"/>
  Planificateur (menu « Affichage ») : la saison d&apos;un coup d&apos;œil à la place du graphique : une ligne pour chaque membre affiché, une case pour chaque jour, remplie avec la composite du membre pour les cycles affichés, du bas (rouge, ou orange dans la palette pour daltoniens) au haut (vert, ou bleu) en passant par le blanc.</translation>
    </message>
    <message>
        <source> A small square marks a day that is critical for one cycle, a larger one for two, a larger one in a framed cell for three or four. The last rows give the team&apos;s mean and the number of members critical that day.</source>
        <translation> Un petit carré marque un jour critique pour un cycle, un plus grand pour deux, un plus grand dans une case encadrée pour trois ou quatre. Les dernières lignes donnent la moyenne de l&apos;équipe et le nombre de membres critiques ce jour-là.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  The planner starts on the chart&apos;s first day and follows its date buttons; the Range box above it shows 4, 13, 26 or 52 weeks. Point at a cell to read it in the status bar. The arrow keys move a cursor, Home goes to today, Page Up and Page Down move by a page of members, and Enter or a double-click opens the chart at that day with that member in view.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Le planificateur commence au premier jour du graphique et suit ses boutons de date ; la liste Période au-dessus montre 4, 13, 26 ou 52 semaines. Pointez une case pour la lire dans la barre d&apos;état. Les flèches déplacent un curseur, Origine va à aujourd&apos;hui, Page précédente et Page suivante avancent d&apos;une page de membres, et Entrée ou un double-clic ouvre le graphique à ce jour avec ce membre en vue.</translation>
    </message>
    <message>
        <source> Ctrl with the mouse wheel, or Ctrl++ and Ctrl+-, make the cells wider or narrower. While the planner is shown, &apos;File&apos;, &apos;Print&apos; prints it on as many pages as it needs, the names and days on every page.</source>
        <translation> Ctrl avec la molette, ou Ctrl++ et Ctrl+-, élargissent ou rétrécissent les cases. Tant que le planificateur est affiché, « Fichier », « Imprimer » l&apos;imprime sur autant de pages qu&apos;il faut, avec les noms et les jours sur chaque page.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
  Reminders (menu &apos;Setting&apos;): every day at the time you choose, the desktop tells the open team&apos;s critical days of today and the days ahead; a click on the notification opens the chart on the first of them. Save the team first: the reminder reads its file.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
  Rappels (menu «&#xa0;Paramètres&#xa0;»)&#xa0;: chaque jour à l&apos;heure choisie, le bureau annonce les jours critiques de l&apos;équipe ouverte pour aujourd&apos;hui et les jours à venir&#xa0;; un clic sur la notification ouvre le graphique au premier d&apos;entre eux. Enregistrez d&apos;abord l&apos;équipe&#xa0;: le rappel lit son fichier.</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;ration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter	Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Toolbar	Cntr+T</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;ét&amp;at</translation>
    </message>
    <message>
        <source>Compare &amp;Graphs	Cntr+C</source>
        <translation>&amp;Comparer les courbes</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Physique</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Intellectuel</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>É&amp;motionnel</translation>
    </message>
    <message>
        <source>I&amp;ntuitive</source>
        <translation>In&amp;tuitif</translation>
    </message>
    <message>
        <source>&amp;Composite</source>
        <translation>C&amp;omposite</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>Cycle &amp;féminin</translation>
    </message>
    <message>
        <source>&amp;Team Members	Ctr+T</source>
        <translation>Membres de l&apos;é&amp;quipe</translation>
    </message>
    <message>
        <source>&amp;Display Members	Cntr+D</source>
        <translation>&amp;Afficher les membres</translation>
    </message>
    <message>
        <source>&amp;Normal View	Cntr+N</source>
        <translation>Vue &amp;normale</translation>
    </message>
    <message>
        <source>Pen &amp;Width	Cntr+W</source>
        <translation>É&amp;paisseur du trait</translation>
    </message>
    <message>
        <source>&amp;Stretch Composite	Cntr+S</source>
        <translation>É&amp;tirer la courbe composite</translation>
    </message>
    <message>
        <source>Hi&amp;nts </source>
        <translation>Co&amp;nseils	F1</translation>
    </message>
    <message>
        <source>&amp;About Cyclora...</source>
        <translation>&amp;À propos de Cyclora...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Secondary C&amp;ycles</source>
        <translation>C&amp;ycles secondaires</translation>
    </message>
    <message>
        <source>Team &amp;Compatibility...</source>
        <translation>&amp;Compatibilité de l&apos;équipe...</translation>
    </message>
    <message>
        <source>&amp;Best Days...</source>
        <translation>&amp;Meilleurs jours...</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>E&amp;xporter le calendrier...</translation>
    </message>
    <message>
        <source>Critical &amp;Days</source>
        <translation>&amp;Jours critiques</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Palette</source>
        <translation>Palette pour &amp;daltoniens</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>P&amp;lanner</source>
        <translation>P&amp;lanificateur</translation>
    </message>
    <message>
        <source>&amp;Import Members...</source>
        <translation>Importer des &amp;membres...</translation>
    </message>
    <message>
        <source>Export &amp;Members...</source>
        <translation>Exporter les mem&amp;bres...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Rappels...</translation>
    </message>
</context>
<context>
    <name>NotifyMode</name>
    <message>
        <source>No critical days in %1 from %2 to %3.</source>
        <translation>Aucun jour critique dans %1 du %2 au %3.</translation>
    </message>
    <message>
        <source>there is no desktop session to notify.</source>
        <translation>il n&apos;y a pas de session de bureau à notifier.</translation>
    </message>
    <message>
        <source>the desktop did not show the notification: %1</source>
        <translation>le bureau n&apos;a pas affiché la notification : %1</translation>
    </message>
    <message>
        <source>the chart of %1 could not be opened.</source>
        <translation>le graphique de %1 n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1, %2: not born yet</source>
        <translation>%1, %2 : pas encore né(e)</translation>
    </message>
    <message>
        <source>%1, %2: composite %3</source>
        <translation>%1, %2 : composite %3</translation>
    </message>
    <message>
        <source>%1, %2: no composite</source>
        <translation>%1, %2 : pas de composite</translation>
    </message>
    <message>
        <source>critical: %1</source>
        <translation>critique : %1</translation>
    </message>
    <message>
        <source>Planner from %1 to %2, members shown: %3.</source>
        <translation>Planificateur du %1 au %2, membres affichés : %3.</translation>
    </message>
    <message>
        <source>The team is lowest on %1 (%2) and highest on %3 (%4).</source>
        <translation>L&apos;équipe est au plus bas le %1 (%2) et au plus haut le %3 (%4).</translation>
    </message>
    <message>
        <source>No critical days in the range.</source>
        <translation>Aucun jour critique dans la période.</translation>
    </message>
    <message>
        <source>Critical days: %1.</source>
        <translation>Jours critiques : %1.</translation>
    </message>
    <message>
        <source>Critical days not read: %1.</source>
        <translation>Jours critiques non lus : %1.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Critical members</source>
        <translation>Membres critiques</translation>
    </message>
    <message>
        <source>composite</source>
        <translation>composite</translation>
    </message>
    <message>
        <source>one critical cycle</source>
        <translation>un cycle critique</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three or four</source>
        <translation>trois ou quatre</translation>
    </message>
</context>
<context>
    <name>PlannerCommand</name>
    <message>
        <source>Cyclora planner</source>
        <translation>Planificateur Cyclora</translation>
    </message>
    <message>
        <source>the planner is %1 inches high, and an SVG may be at most %2; export a PDF instead</source>
        <translation>le planificateur fait %1 pouces de haut, et un SVG peut en faire au plus %2 ; exportez plutôt un PDF</translation>
    </message>
    <message>
        <source>the planner would be %1 x %2 pixels, and a PNG may have at most %3 rows and %4 pixels; lower --dpi or export a PDF instead</source>
        <translation>le planificateur ferait %1 x %2 pixels, et un PNG peut avoir au plus %3 lignes et %4 pixels ; baissez --dpi ou exportez plutôt un PDF</translation>
    </message>
    <message>
        <source>the range from %1 to %2 has %3 days, and a planner at most %4</source>
        <translation>la période du %1 au %2 compte %3 jours, et un planificateur au plus %4</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Critical days in %1</source>
        <translation>Jours critiques dans %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>%1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>systemctl --user %1 failed: %2</source>
        <translation>systemctl --user %1 a échoué : %2</translation>
    </message>
    <message>
        <source>systemd starts no program whose path holds a quote, a backslash or a control character: %1</source>
        <translation>systemd ne lance aucun programme dont le chemin contient un guillemet, une barre oblique inverse ou un caractère de contrôle : %1</translation>
    </message>
    <message>
        <source>There is no systemd user instance here, so an autostart entry now reminds you of the critical days in %1 each time you log in.</source>
        <translation>Il n&apos;y a pas d&apos;instance utilisateur de systemd ici : une entrée de démarrage automatique vous rappelle donc désormais les jours critiques de %1 à chaque ouverture de session.</translation>
    </message>
    <message>
        <source>A systemd timer now reminds you of the critical days in %1 every day at %2.</source>
        <translation>Un minuteur systemd vous rappelle désormais chaque jour à %2 les jours critiques de %1.</translation>
    </message>
    <message>
        <source>The reminder of %1 is off.</source>
        <translation>Le rappel de %1 est désactivé.</translation>
    </message>
    <message>
        <source>%1 had no reminder.</source>
        <translation>%1 n&apos;avait pas de rappel.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Cyclora: the critical days in %1</source>
        <translation>Cyclora : les jours critiques de %1</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>%1: OUT must be a .json or .csv file, or - for JSON on standard output</source>
        <translation>%1 : OUT doit être un fichier .json ou .csv, ou - pour du JSON sur la sortie standard</translation>
    </message>
    <message>
        <source>--upcoming takes a number of days from 1 to %1</source>
        <translation>--upcoming attend un nombre de jours de 1 à %1</translation>
    </message>
    <message>
        <source>%1: OUT must be an .ics file</source>
        <translation>%1 : OUT doit être un fichier .ics</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Failed to create empty document.</source>
        <translation>Impossible de créer un document vide.</translation>
    </message>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Les entrées du registre système ont été supprimées et le fichier INI (s&apos;il existait) a été effacé.</translation>
    </message>
    <message>
        <source>Not all of the system registry entries (or INI file) were removed.</source>
        <translation>Les entrées du registre système (ou le fichier INI) n&apos;ont pas toutes été supprimées.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Failed to print %1.</source>
        <translation>Impossible d&apos;imprimer %1.</translation>
    </message>
    <message>
        <source>Cyclor aFiles (*.zyk)</source>
        <translation>Fichiers Cyclora (*.zyk)</translation>
    </message>
    <message>
        <source>Cyclora Document</source>
        <translation>Document Cyclora</translation>
    </message>
    <message>
        <source>Protecting the passwords of %1...</source>
        <translation>Protection des mots de passe de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TeamJson</name>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clé inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: not a whole number from -2147483648 to 2147483647</source>
        <translation>%1 : pas un nombre entier de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>%1: not a string</source>
        <translation>%1 : pas une chaîne de caractères</translation>
    </message>
    <message>
        <source>%1: not an object</source>
        <translation>%1 : pas un objet</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1 : clé inconnue «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: not an array</source>
        <translation>%1 : pas un tableau</translation>
    </message>
    <message>
        <source>%1: unknown key</source>
        <translation>%1 : clé inconnue</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>%1: not a whole password hash</source>
        <translation>%1 : pas une empreinte de mot de passe complète</translation>
    </message>
</context>
</TS>
