-- An examination whose name is longer than a request line shows.
INSERT INTO UltraExams (code, Description, RateE, RateF) VALUES
    ('U003', 'TRANSVAGINAL ULTRASOUND WITH COLOR DOPPLER STUDY', 2200, 2600);
